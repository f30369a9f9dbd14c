#include "lookup_action.h"

#include "background_run.h"
#include "best_report.h"
#include "browser_log.h"
#include "combination_table.h"
#include "held_set.h"
#include "lookup_query.h"
#include "resistors_selection.h"
#include "target_value.h"
#include "typed_fields.h"
#include "widgets.h"

namespace {

// The whole text selected with the focus, so that the next target types over it.
void select_target_text() {
    input_target->take_focus();
    input_target->position(input_target->size(), 0);
}

} // namespace

void log_sink::put_line(const char* line) { central_log->add_line(line); }

void log_sink::begin_report() { report_starts_.push_back(central_log->lines_added()); }

void log_sink::end_report() { announce_log_full(); }

std::size_t log_sink::reports_dropped() const {
    const long long first_held = central_log->lines_added() + 1 - browser_log::LINE_MAX;
    std::size_t dropped = 0;
    while (dropped < report_starts_.size() && report_starts_[dropped] < first_held)
        dropped++;
    return dropped;
}

bool window_request(request* r, std::string* error) {
    lookup_fields fields;
    if (!read_lookup_fields(&fields, error))
        return false;
    *r = request();
    r->series = res_current_mode() == 1;
    r->resistors = static_cast<resistor_count>(resistors_in_lookup);
    r->tolerance_percent = fields.tolerance_percent;
    r->voltage = fields.voltage;
    if (r->resistors == resistor_count::best)
        r->limit = BEST_DEFAULT_LIMIT;
    return true;
}

void run_in_log(const request& r, run_ending then) {
    // The window builds the table when a set or a connection is chosen; a run takes it as it is,
    // and the controls that would change it wait until the run has ended.
    run_in_background(r, set_in_force(), std::move(then));
}

void say_if_stopped(bool, const run_result& result, const std::string& error, const log_sink&) {
    if (result.failure == run_failure::stopped)
        central_log->add_line(error.c_str());
}

void button_go(Fl_Widget*) {
    typed_target target;
    text_refusal refused;
    if (!read_target_text(input_target->value(), LABEL_MAX, &target, &refused)) {
        central_log->add_line(window_refusal("Target Value", refused.rule, refused.words).c_str());
        select_target_text();
        return;
    }
    request r;
    std::string error;
    if (!window_request(&r, &error)) {
        central_log->add_line(error.c_str());
        return;
    }
    r.targets.push_back({target.milliohms, target.label});
    run_in_log(r, say_if_stopped);
}
