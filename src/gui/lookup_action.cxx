#include "lookup_action.h"

#include "browser_log.h"
#include "combination_table.h"
#include "lookup_query.h"
#include "lookup_report.h"
#include "network_report.h"
#include "resistors_selection.h"
#include "widgets.h"

#include <cstdint>
#include <vector>

namespace {

void append_to_central_log(const char* line, void*) { central_log->add_line(line); }

} // namespace

void button_go(Fl_Widget*) {
    const lookup_query query =
        query_from_text(input_target->value(), tolerance->value(), v_app->value(), res_current_mode() == 1);
    if (resistors_in_lookup == 3) {
        // At most a thousand members: copied afresh for each lookup, far below the search's own cost.
        const std::vector<std::int32_t> members = res_set_members();
        write_network_report(members.data(), static_cast<int>(members.size()), query, DEFAULT_RESULT_LIMIT,
                             append_to_central_log, nullptr);
        return;
    }
    write_lookup_report(query, append_to_central_log, nullptr);
}
