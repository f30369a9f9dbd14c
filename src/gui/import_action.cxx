#include "import_action.h"

#include "browser_log.h"
#include "import_file.h"
#include "lookup_action.h"

#include <string>

void fc_callback(const char* path) {
    if (!path)
        return;
    request r = window_request();
    r.import = true;
    r.import_path = path;
    run_result result;
    std::string error;
    if (run_in_log(r, &result, &error)) {
        central_log->add_line(import_summary_line(result.summary).c_str());
        return;
    }
    // "File error." as it always was, then the path as the chooser gave it and the system's reason.
    central_log->add_line("File error.");
    central_log->add_line(error.c_str());
}
