#include "lookup_action.h"

#include "browser_log.h"
#include "combination_table.h"
#include "lookup_report.h"
#include "widgets.h"

namespace {

void append_to_central_log(const char* line, void*) { central_log->add_line(line); }

} // namespace

void button_go(Fl_Widget*) {
    write_lookup_report(input_target->value(), tolerance->value(), v_app->value(), res_current_mode() == 1,
                        append_to_central_log, nullptr);
}
