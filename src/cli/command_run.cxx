#include "command_run.h"

#include "progress_line.h"
#include "progress_text.h"
#include "run.h"
#include "standard_output.h"
#include "stop_signal.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Draws the progress line and hears Ctrl+C.
class command_watch : public run_watch {
public:
    explicit command_watch(bool quiet) : line(quiet) {}
    bool progress(const run_progress& now) override {
        if (line.due())
            line.show(progress_text(now));
        return !stop_signal_caught();
    }
    progress_line line;
};

class standard_output_sink : public report_sink {
public:
    explicit standard_output_sink(progress_line& line) : line_(line) {}
    void put_line(const char* line) override { write_output_line(line, std::strlen(line)); }
    void end_report() override {
        // Standard output may be the same terminal: the reports must not run on after the line.
        if (report_output_due())
            line_.erase();
        report_output_ended();
    }

private:
    progress_line& line_;
};

int failure(const std::string& message) {
    flush_standard_output();
    std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, message.c_str());
    return 1;
}

} // namespace

int run_command(const request& r, bool quiet) {
    held_set set;
    std::string error;
    if (!hold_request_set(r, set, &error))
        return failure(error);
    catch_stop_signal();
    run_result result;
    command_watch watch(quiet);
    standard_output_sink sink(watch.line);
    const bool whole = run(r, set, sink, &result, &error, &watch);
    watch.line.erase();
    if (!whole && result.failure == run_failure::stopped) {
        flush_standard_output();
        std::fprintf(stderr, "%s: stopped\n", PROGRAM_NAME);
        return STOPPED_EXIT_STATUS;
    }
    if (!whole)
        return failure(result.failure == run_failure::networks_listed
                           ? error + ": give a smaller --limit or --tolerance"
                           : error);
    flush_standard_output();
    // Standard output stays the reports alone; what was skipped is said where a person sees it.
    if (result.summary.skipped > 0)
        std::fprintf(stderr, "%s\n", import_summary_line(result.summary).c_str());
    return 0;
}
