#include "import_action.h"

#include "browser_log.h"
#include "import_file.h"
#include "lookup_action.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void look_up(long ohms, const char* label, void*) { run_lookup(ohms, label); }

// "File error." as it always was, then the path as the chooser gave it and the system's reason.
void report_file_error(const char* path, int error) {
    central_log->add_line("File error.");
    central_log->add_line((std::string(path) + ": " + std::strerror(error)).c_str());
}

} // namespace

void fc_callback(const char* path) {
    if (!path)
        return;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        report_file_error(path, errno);
        return;
    }
    import_summary summary;
    const int failure = read_import_file(file, look_up, nullptr, summary);
    std::fclose(file);
    if (failure)
        report_file_error(path, failure);
    else
        central_log->add_line(import_summary_line(summary).c_str());
}
