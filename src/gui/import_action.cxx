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
    log_sink sink;
    run_result result;
    if (run_in_log(r, sink, &result, &error)) {
        central_log->add_line(summary_line(result.summary, sink.reports_dropped()).c_str());
        return;
    }
    // "File error." as it always was, then the path as the chooser gave it and the system's reason.
    central_log->add_line("File error.");
    central_log->add_line(error.c_str());
}
