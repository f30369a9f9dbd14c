#include "series_selection.h"

#include "browser_log.h"
#include "combination_table.h"
#include "divider_action.h"
#include "widgets.h"

#include <cstdio>

int last_selected_series = SERIES_E24;

namespace {

// What the log says when a series is chosen: its name, then two blanks.
const struct {
    int code;
    const char* message;
} SERIES_MESSAGES[] = {
    {SERIES_E6, "Setting to E6  Values..."},     {SERIES_E12, "Setting to E12  Values..."},
    {SERIES_E24, "Setting to E24  Values..."},   {SERIES_E24_E96, "Setting to E96 and E24  Values..."},
    {SERIES_E48, "Setting to E48  Values..."},   {SERIES_E96, "Setting to E96  Values..."},
    {SERIES_E192, "Setting to E192  Values..."},
};

const char* message_of(int code) {
    for (const auto& series : SERIES_MESSAGES)
        if (series.code == code)
            return series.message;
    return nullptr;
}

} // namespace

void select_eseries(int code) {
    const char* message = message_of(code);
    if (!message)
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
