#include "divider_action.h"

#include "browser_log.h"
#include "combination_table.h"
#include "divider_report.h"
#include "divider_window.h"
#include "series_selection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

void append_to_central_log(const char* line, void*) { central_log->add_line(line); }

} // namespace

std::vector<std::int32_t> current_set_tenths() {
    std::vector<std::int32_t> tenths;
    for (int i = 1; i < res_set_size(); i++)
        tenths.push_back(static_cast<std::int32_t>(std::lround(res_set_value(i) * 10)));
    // A set whose lowest decade is held in whole ohms repeats members there: each is one part.
    std::sort(tenths.begin(), tenths.end());
    tenths.erase(std::unique(tenths.begin(), tenths.end()), tenths.end());
    return tenths;
}

void show_divider_set() {
    if (!divider_window)
        return;
    char label[64];
    std::snprintf(label, sizeof label, "Set: %s", series_name(last_selected_series));
    divider_set->copy_label(label);
}

void show_divider_window() {
    show_divider_set();
    divider_window->show();
    divider_vin->take_focus();
}

void button_divider_go() {
    divider_query query;
    const char* refused = read_divider_query(
        divider_vin->value(), divider_vout->value(), divider_tolerance->value(), divider_total_min->value(),
        divider_total_max->value(), divider_part_tolerance->value(), query);
    if (refused) {
        central_log->add_line(refused);
        return;
    }
    const std::vector<std::int32_t> members = current_set_tenths();
    write_divider_report(query, members.data(), static_cast<int>(members.size()), DEFAULT_RESULT_LIMIT,
                         append_to_central_log, nullptr);
}
