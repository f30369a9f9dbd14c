/*
 * Turns a choice of series or parts into a rebuilt combination table. Every path ends in
 * select_set, which holds the set, creates it in the engine and then combines it for the
 * connection that button_series shows. Parts take one step more, as the engine must hold their
 * values before the set is created. A change of connection simply selects the set in force again.
 */
#include "series_selection.h"

#include "browser_log.h"
#include "combination_table.h"
#include "held_set.h"
#include "widgets.h"

#include <cstdio>

namespace {

// What the log says when a series is chosen: its name, then two blanks. Parts say their file's name.
const struct {
    int code;
    const char* message;
} SERIES_MESSAGES[] = {
    {SERIES_E6, "Setting to E6  Values..."},     {SERIES_E12, "Setting to E12  Values..."},
    {SERIES_E24, "Setting to E24  Values..."},   {SERIES_E24_E96, "Setting to E96 and E24  Values..."},
    {SERIES_E48, "Setting to E48  Values..."},   {SERIES_E96, "Setting to E96  Values..."},
    {SERIES_E192, "Setting to E192  Values..."},
};

std::string message_of(int code, const std::string& parts_name) {
    if (code == SERIES_PARTS)
        return "Setting to " + parts_name + "  Values...";
    for (const auto& series : SERIES_MESSAGES)
        if (series.code == code)
            return series.message;
    // Empty marks an unknown code; select_set then returns before it has changed or logged
    // anything.
    return "";
}

std::string file_name_of(const char* path) {
    const std::string text = path;
    const std::size_t slash = text.find_last_of('/');
    // "lists/bench.txt" gives "bench.txt"; a path without a slash is the name itself.
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

// Holds the set and rebuilds the table for the connection shown, logging both.
void select_set(int code, const std::string& parts_name) {
    const std::string message = message_of(code, parts_name);
    if (message.empty())
        return;
    hold_set(code, parts_name);
    central_log->add_line(message.c_str());
    res_create_set(code);
    // Must follow res_create_set, so that the combinations and the count logged below belong to
    // the new set.
    res_create_current_combos(button_series->value());
    char line[64];
    std::snprintf(line, sizeof line, "...%i combinations.", res_current_set_count());
    central_log->add_line(line);
}

} // namespace

// Parts chosen again keep the name they were held under; a series needs none, its text being in
// SERIES_MESSAGES.
void select_eseries(int code) { select_set(code, code == SERIES_PARTS ? set_in_force_name() : ""); }

bool select_parts(const std::vector<std::int64_t>& milliohms, const char* path) {
    if (res_hold_parts(milliohms.data(), static_cast<int>(milliohms.size())) != 0)
        return false;
    select_set(SERIES_PARTS, file_name_of(path));
    return true;
}

void change_mode() { select_eseries(last_selected_series); }
