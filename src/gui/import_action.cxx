#include "import_action.h"

#include "browser_log.h"
#include "import_file.h"
#include "lookup_action.h"

#include <string>

namespace {

// The summary, and when reports have dropped out how many and what to do about it.
std::string summary_line(const import_summary& summary, std::size_t dropped) {
    std::string line = import_summary_line(summary);
    if (dropped > 0)
        line +=
            "; " + std::to_string(dropped) +
            " of their reports no longer fit the log: save after each import, or use rescombo-cli --import";
    return line;
}

// After the last report: the summary, or the line that says where the import stopped, or why
// the file could not be read.
void write_import_ending(bool ran, const run_result& result, const std::string& error, const log_sink& sink) {
    if (ran) {
        central_log->add_line(summary_line(result.summary, sink.reports_dropped()).c_str());
        return;
    }
    if (result.failure == run_failure::stopped) {
        central_log->add_line(error.c_str());
        return;
    }
    // "File error." as it always was, then the path as the chooser gave it and the system's reason.
    central_log->add_line("File error.");
    central_log->add_line(error.c_str());
}

} // namespace

void fc_callback(const char* path) {
    if (!path)
        return;
    request r;
    std::string error;
    if (!window_request(&r, &error)) {
        central_log->add_line(error.c_str());
        return;
    }
    r.import = true;
    r.import_path = path;
    run_in_log(r, write_import_ending);
}
