/*
 * Saves the log, with the outcome reported in the log itself, and copies its selected lines.
 */
#include "log_actions.h"

#include "browser_log.h"
#include "log_folder.h"

#include <cstring>
#include <string>

void button_save_log_file(Fl_Widget*) {
    // Added before the write, so it stands above the file name or the failure.
    central_log->add_line("Log file save name:");
    const char* name = central_log->write_log(log_folder());
    if (name) {
        central_log->add_line(name);
        central_log->add_line("");
    } else {
        central_log->add_line("!File write failed.");
        central_log->add_line(
            (central_log->log_path() + ": " + std::strerror(central_log->write_error())).c_str());
    }
}

void copy2paste() { central_log->paste_selected(); }
