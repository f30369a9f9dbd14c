#include "import_action.h"

#include "browser_log.h"
#include "import_file.h"
#include "lookup_action.h"
#include "typed_fields.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Where each report of the import began, counted in lines added to the log.
typedef std::vector<long long> report_starts;

void look_up(long ohms, const char* label, void* context) {
    static_cast<report_starts*>(context)->push_back(central_log->lines_added());
    run_lookup(ohms, label);
    announce_log_full();
}

// The reports of which a line has dropped out of the log, once one more line (the summary) is in.
std::size_t reports_dropped(const report_starts& starts) {
    const long long first_held = central_log->lines_added() + 1 - browser_log::LINE_MAX;
    std::size_t dropped = 0;
    while (dropped < starts.size() && starts[dropped] < first_held)
        dropped++;
    return dropped;
}

// The summary, and when reports have dropped out how many and what to do about it.
std::string summary_line(const import_summary& summary, std::size_t dropped) {
    std::string line = import_summary_line(summary);
    if (dropped > 0)
        line +=
            "; " + std::to_string(dropped) +
            " of their reports no longer fit the log: save after each import, or use rescombo-cli --import";
    return line;
}

// "File error." as it always was, then the path as the chooser gave it and the system's reason.
void report_file_error(const char* path, int error) {
    central_log->add_line("File error.");
    central_log->add_line((std::string(path) + ": " + std::strerror(error)).c_str());
}

} // namespace

void fc_callback(const char* path) {
    if (!path)
        return;
    lookup_fields fields;
    std::string refused;
    if (!read_lookup_fields(&fields, &refused)) {
        central_log->add_line(refused.c_str());
        return;
    }
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        report_file_error(path, errno);
        return;
    }
    import_summary summary;
    report_starts starts;
    const int failure = read_import_file(file, look_up, &starts, summary);
    std::fclose(file);
    if (failure)
        report_file_error(path, failure);
    else
        central_log->add_line(summary_line(summary, reports_dropped(starts)).c_str());
}
