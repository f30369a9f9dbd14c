#include "series_selection.h"

#include "browser_log.h"
#include "combination_table.h"
#include "divider_action.h"
#include "widgets.h"

#include <cstdio>
#include <iterator>

int last_selected_series = SERIES_E24;

namespace {

// The name of the parts file held, without its folder.
std::string parts_name;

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

// The sets in the order of the series choice's items.
const int CHOICE_ITEMS[] = {SERIES_E24, SERIES_E24_E96, SERIES_E6,   SERIES_E12,
                            SERIES_E48, SERIES_E96,     SERIES_E192, SERIES_PARTS};

std::string message_of(int code) {
    if (code == SERIES_PARTS)
        return "Setting to " + parts_name + "  Values...";
    for (const auto& series : SERIES_MESSAGES)
        if (series.code == code)
            return series.message;
    return "";
}

std::string file_name_of(const char* path) {
    const std::string text = path;
    const std::size_t slash = text.find_last_of('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

} // namespace

void select_eseries(int code) {
    const std::string message = message_of(code);
    if (message.empty())
        return;
    last_selected_series = code;
    show_divider_set();
    central_log->add_line(message.c_str());
    res_create_set(code);
    res_create_current_combos(button_series->value());
    char line[64];
    std::snprintf(line, sizeof line, "...%i combinations.", res_current_set_count());
    central_log->add_line(line);
}

bool select_parts(const std::vector<std::int32_t>& tenths, const char* path) {
    if (res_hold_parts(tenths.data(), static_cast<int>(tenths.size())) != 0)
        return false;
    parts_name = file_name_of(path);
    select_eseries(SERIES_PARTS);
    show_set_in_force();
    return true;
}

void change_mode() { select_eseries(last_selected_series); }

std::string set_in_force_name() {
    return last_selected_series == SERIES_PARTS ? parts_name : series_name(last_selected_series);
}

void show_set_in_force() {
    if (!choice_series)
        return;
    for (std::size_t item = 0; item < std::size(CHOICE_ITEMS); item++)
        if (CHOICE_ITEMS[item] == last_selected_series)
            choice_series->value(static_cast<int>(item));
}
