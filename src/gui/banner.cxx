/*
 * Writes the start-up banner to the log line by line between two rules; its time line can also be
 * written alone.
 */
#include "banner.h"

#include "browser_log.h"
#include "version.h"

#include <cstdio>
#include <ctime>

void log_header(browser_log* log) {
    const char rule[] = "-----------------------------------";
    char version_line[64];
    std::snprintf(version_line, sizeof version_line, "Version %s", VERSION_TEXT);
    log->add_line(rule);
    log->add_line("Resistor Combination Values Program");
    log->add_line(version_line);
    log_date(log);
    log->add_line("GPL Version 2.0");
    log->add_line(rule);
}

void log_date(browser_log* log) {
    const std::time_t now = std::time(nullptr);
    // localtime gives null for a time it cannot convert, and the line then reads "Time: unknown".
    const std::tm* local = std::localtime(&now);
    char line[64];
    // asctime's text ends in a newline, which the 24 characters leave out.
    std::snprintf(line, sizeof line, "Time: %.24s", local ? std::asctime(local) : "unknown");
    log->add_line(line);
}
