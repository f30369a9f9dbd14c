#include "divider_action.h"

#include "browser_log.h"
#include "combination_table.h"
#include "divider_report.h"
#include "divider_window.h"
#include "held_set.h"

namespace {

void append_to_central_log(const char* line, void*) { central_log->add_line(line); }

} // namespace

void show_divider_window() {
    show_set_in_force();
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
    const std::vector<std::int32_t> members = res_set_members();
    write_divider_report(query, members.data(), static_cast<int>(members.size()), DEFAULT_RESULT_LIMIT,
                         append_to_central_log, nullptr);
}
