#include "lookup_action.h"

#include "best_report.h"
#include "browser_log.h"
#include "combination_table.h"
#include "lookup_query.h"
#include "lookup_report.h"
#include "network4_report.h"
#include "network_report.h"
#include "resistors_selection.h"
#include "target_value.h"
#include "widgets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

void append_to_central_log(const char* line, void*) { central_log->add_line(line); }

void select_target_text() {
    input_target->take_focus();
    input_target->position(input_target->size(), 0);
}

} // namespace

void run_lookup(long target_ohms, const char* label) {
    const lookup_query query = {static_cast<int>(target_ohms), label, tolerance->value(), v_app->value(),
                                res_current_mode() == 1};
    if (resistors_in_lookup == BEST_RESISTOR_COUNT) {
        const std::vector<std::int32_t> members = res_set_members();
        write_best_report(members.data(), static_cast<int>(members.size()), query, BEST_DEFAULT_LIMIT,
                          append_to_central_log, nullptr);
        return;
    }
    if (resistors_in_lookup >= 3) {
        // At most a thousand members: copied afresh for each lookup, far below the search's own cost.
        const std::vector<std::int32_t> members = res_set_members();
        const auto write_report = resistors_in_lookup == 4 ? write_network4_report : write_network_report;
        write_report(members.data(), static_cast<int>(members.size()), query, DEFAULT_RESULT_LIMIT,
                     append_to_central_log, nullptr);
        return;
    }
    write_lookup_report(query, append_to_central_log, nullptr);
}

void button_go(Fl_Widget*) {
    typed_target target;
    const std::string refused = read_target_value(input_target->value(), LABEL_MAX, target);
    if (!refused.empty()) {
        central_log->add_line(refused.c_str());
        select_target_text();
        return;
    }
    run_lookup(target.ohms, target.label.c_str());
}
