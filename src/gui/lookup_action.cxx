#include "lookup_action.h"

#include "browser_log.h"
#include "combination_table.h"
#include "lookup_report.h"
#include "network4_report.h"
#include "network_report.h"
#include "resistors_selection.h"
#include "widgets.h"

#include <cstdint>
#include <vector>

namespace {

void append_to_central_log(const char* line, void*) { central_log->add_line(line); }

} // namespace

void button_go(Fl_Widget*) {
    const bool series = res_current_mode() == 1;
    if (resistors_in_lookup >= 3) {
        // At most a thousand members: copied afresh for each lookup, far below the search's own cost.
        const std::vector<std::int32_t> members = res_set_members();
        const auto write_report = resistors_in_lookup == 4 ? write_network4_report : write_network_report;
        write_report(members.data(), static_cast<int>(members.size()), series, input_target->value(),
                     tolerance->value(), v_app->value(), DEFAULT_RESULT_LIMIT, append_to_central_log,
                     nullptr);
        return;
    }
    write_lookup_report(input_target->value(), tolerance->value(), v_app->value(), series,
                        append_to_central_log, nullptr);
}
