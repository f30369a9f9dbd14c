// The lookups of the main window, written into the log: Go and Enter on Target Value, and each
// target of an import.
#pragma once

#include "run.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class Fl_Widget;

// A lookup as the window's fields ask for it, with no target yet: pairs, or networks of three or
// four as the Resistors choice says; Tolerance% and Voltage as their fields show them; the
// connection (for networks the outer one) the one the table in force was built for, whatever the
// buttons show. False, with the log line that refuses a field in *error, when Tolerance% or
// Voltage cannot be read.
bool window_request(request* r, std::string* error);

// Where the window's reports go: the log, each report followed by the word that the log is full
// when its lines began to drop. Counts where each report began, for an import's summary.
class log_sink : public report_sink {
public:
    void put_line(const char* line) override;
    void begin_report() override;
    void end_report() override;
    // How many of the reports written have lost a line from the log, once one more line is in.
    std::size_t reports_dropped() const;

private:
    std::vector<long long> report_starts_; // in lines added to the log
};

// What an action does once its run has ended, on the toolkit's thread: ran, result and error as
// run() gave them, and the sink its reports went into.
using run_ending =
    std::function<void(bool ran, const run_result& result, const std::string& error, const log_sink& sink)>;

// Runs r over the set in force, each report written into the log as it is finished, then `then`.
// Every lookup, import and divider query of the window goes through here; a long one goes on
// while the window answers (background_run.h).
void run_in_log(const request& r, run_ending then);

// The ending of a run that writes nothing after its reports, unless it was stopped: then the
// line that says so.
void say_if_stopped(bool ran, const run_result& result, const std::string& error, const log_sink& sink);

// Reads Target Value, Tolerance% and Voltage and runs the lookup, or writes the one line that
// refuses a field (a refused Target Value is left selected, ready to be typed over). The widget is
// not used.
void button_go(Fl_Widget* w);
