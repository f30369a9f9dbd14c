#include "lookup_action.h"

#include "browser_log.h"
#include "combination_table.h"
#include "lookup_query.h"
#include "resistors_selection.h"
#include "target_value.h"
#include "widgets.h"

namespace {

class log_sink : public report_sink {
public:
    void put_line(const char* line) override { central_log->add_line(line); }
};

void select_target_text() {
    input_target->take_focus();
    input_target->position(input_target->size(), 0);
}

} // namespace

request window_request() {
    request r;
    r.series = res_current_mode() == 1;
    r.resistors = static_cast<resistor_count>(resistors_in_lookup);
    // The fields hold doubles: until they are read as decimals, each is taken as the decimal it
    // was read from.
    r.tolerance_percent = decimal_as_typed(tolerance->value());
    r.voltage = decimal_as_typed(v_app->value());
    return r;
}

bool run_in_log(const request& r, run_result* result, std::string* error) {
    // The window builds the table when a set or a connection is chosen; a run takes it as it is.
    held_set set = set_in_force();
    log_sink sink;
    return run(r, set, sink, result, error);
}

void run_lookup(long target_ohms, const char* label) {
    request r = window_request();
    r.targets.push_back({target_ohms, label});
    run_in_log(r, nullptr, nullptr);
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
