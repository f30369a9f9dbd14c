#include "series_selection.h"

#include "browser_log.h"
#include "combination_table.h"
#include "divider_action.h"
#include "widgets.h"

#include <cstdio>

int last_selected_series = SERIES_E24;

void select_eseries(int code) {
    const char* message;
    if (code == SERIES_E24)
        message = "Setting to E24  Values...";
    else if (code == SERIES_E24_E96)
        message = "Setting to E96 and E24  Values...";
    else
        return;
    last_selected_series = code;
    show_divider_set();
    central_log->add_line(message);
    res_create_set(code);
    res_create_current_combos(button_series->value());
    char line[64];
    std::snprintf(line, sizeof line, "...%i combinations.", res_current_set_count());
    central_log->add_line(line);
}

void change_mode() { select_eseries(last_selected_series); }
