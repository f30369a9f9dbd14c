#include "log_actions.h"

#include "browser_log.h"

void button_save_log_file(Fl_Widget*) {
    central_log->add_line("Log file save name:");
    const char* name = central_log->write_log();
    if (name) {
        central_log->add_line(name);
        central_log->add_line("");
    } else {
        central_log->add_line("!File write failed.");
    }
}

void copy2paste() { central_log->paste_selected(); }
