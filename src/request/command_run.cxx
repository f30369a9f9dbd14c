#include "command_run.h"

#include "run.h"
#include "standard_output.h"
#include "stop_signal.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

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
    void put_note(const char* line) override {
        line_.erase();
        flush_standard_output();
        std::fprintf(stderr, "%s\n", line);
    }

private:
    progress_line& line_;
};

int failure(const std::string& message) {
    flush_standard_output();
    std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, message.c_str());
    return 1;
}

// Standard output stays the reports alone; what was skipped is said where a person sees it.
void say_skipped(const import_summary& summary) {
    if (summary.skipped > 0)
        std::fprintf(stderr, "%s\n", import_summary_line(summary).c_str());
}

} // namespace

bool command_watch::progress(const run_progress& now) {
    if (line.due()) {
        const std::string text = text_of_(now);
        if (!text.empty())
            line.show(text);
    }
    return !stop_signal_caught();
}

int run_command(const request& r, command_watch& watch) {
    held_set set;
    std::string error;
    if (!hold_request_set(r, set, &error))
        return failure(error);
    catch_stop_signal();
    run_result result;
    standard_output_sink sink(watch.line);
    const bool whole = run(r, set, sink, &result, &error, &watch);
    watch.line.erase();
    flush_standard_output();
    if (!whole && result.failure == run_failure::stopped) {
        // A stopped search for the fewest values has still written its best answer, whole.
        if (r.fewest)
            say_skipped(result.summary);
        std::fprintf(stderr, "%s: stopped\n", PROGRAM_NAME);
        return STOPPED_EXIT_STATUS;
    }
    if (!whole && result.failure == run_failure::no_targets)
        say_skipped(result.summary);
    if (!whole)
        return failure(result.failure == run_failure::networks_listed
                           ? error + ": give a smaller --limit or --tolerance"
                           : error);
    say_skipped(result.summary);
    return 0;
}
