#include "command_run.h"

#include "run.h"
#include "standard_output.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

class standard_output_sink : public report_sink {
public:
    void put_line(const char* line) override { write_output_line(line, std::strlen(line)); }
};

int failure(const std::string& message) {
    flush_standard_output();
    std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, message.c_str());
    return 1;
}

} // namespace

int run_command(const request& r) {
    held_set set;
    std::string error;
    if (!hold_request_set(r, set, &error))
        return failure(error);
    standard_output_sink sink;
    run_result result;
    if (!run(r, set, sink, &result, &error))
        return failure(result.failure == run_failure::networks_listed
                           ? error + ": give a smaller --limit or --tolerance"
                           : error);
    flush_standard_output();
    // Standard output stays the reports alone; what was skipped is said where a person sees it.
    if (result.summary.skipped > 0)
        std::fprintf(stderr, "%s\n", import_summary_line(result.summary).c_str());
    return 0;
}
