#include "set_selection.h"

#include "browser_log.h"
#include "combination_table.h"
#include "held_set.h"
#include "set_holding.h"
#include "span_selection.h"
#include "span_text.h"
#include "widgets.h"

#include <cstdio>

namespace {

// What the log says when a series is chosen: its name (with its span, when not the usual one), then
// two blanks. Parts say their file's name.
const struct {
    int code;
    const char* name;
} ESERIES_NAMES[] = {
    {SERIES_E6, "E6"},   {SERIES_E12, "E12"}, {SERIES_E24, "E24"},   {SERIES_E24_E96, "E96 and E24"},
    {SERIES_E48, "E48"}, {SERIES_E96, "E96"}, {SERIES_E192, "E192"},
};

std::string message_of(int code, const std::string& parts_name, value_span span) {
    if (code == PARTS_SET_CODE)
        return "Setting to " + parts_name + "  Values...";
    for (const auto& series : ESERIES_NAMES)
        if (series.code == code)
            return std::string("Setting to ") + series.name +
                   (span == DEFAULT_SPAN ? "" : " " + span_text(span)) + "  Values...";
    return "";
}

std::string file_name_of(const char* path) {
    const std::string text = path;
    const std::size_t slash = text.find_last_of('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

// Builds the set (a series over span), holds it and rebuilds the table for the connection shown,
// logging both.
bool select_set(int code, const std::string& parts_name, value_span span) {
    const std::string message = message_of(code, parts_name, span);
    if (message.empty())
        return false;
    if (code == PARTS_SET_CODE) {
        res_create_set(code);
    } else {
        // Built in the window's one table, which its lookups take.
        held_set built;
        built.table = res_table();
        std::string error;
        if (!hold_eseries(built, code, span, &error)) {
            central_log->add_line(("!" + error).c_str());
            show_set_in_force();
            return false;
        }
    }
    hold_set(code, parts_name);
    central_log->add_line(message.c_str());
    res_create_current_combos(button_series->value());
    char line[64];
    std::snprintf(line, sizeof line, "...%i combinations.", res_current_set_count());
    central_log->add_line(line);
    return true;
}

} // namespace

void select_eseries(int code) {
    select_set(code, code == PARTS_SET_CODE ? set_in_force_name() : "", span_in_force());
}

bool select_eseries_over(int code, value_span span) { return select_set(code, "", span); }

bool select_parts(const std::vector<std::int64_t>& milliohms, const char* path) {
    if (res_hold_parts(milliohms.data(), static_cast<int>(milliohms.size())) != 0)
        return false;
    select_set(PARTS_SET_CODE, file_name_of(path), span_in_force());
    return true;
}

void change_mode() { select_eseries(last_selected_series); }
