#include "run.h"

#include "best_report.h"
#include "divider_report.h"
#include "lookup_query.h"
#include "lookup_report.h"
#include "network4_report.h"
#include "network_guard.h"
#include "network_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

struct lookup_run {
    const request& r;
    held_set& set;
    report_sink& sink;
    std::string refused; // the guard's reason, once a report was refused
};

// The CSV header of a request's rows.
const char* csv_header(const request& r) {
    if (r.divider)
        return DIVIDER_CSV_HEADER;
    switch (r.resistors) {
    case resistor_count::best:
        return BEST_CSV_HEADER;
    case resistor_count::three:
        return NETWORK_CSV_HEADER;
    case resistor_count::four:
        return NETWORK4_CSV_HEADER;
    case resistor_count::two:
        break;
    }
    return CSV_HEADER;
}

typedef void (*network_writer)(const std::int64_t* milliohms, int count, const lookup_query& query, int limit,
                               line_sink sink, void* context);

// Writes one target's report; false once a report was refused (nothing more is looked up).
bool look_up(lookup_run& run, std::int64_t target, const char* label) {
    const request& r = run.r;
    const lookup_query query(target, label, r.tolerance_percent, r.voltage, r.series);
    const bool csv = r.format == output_format::csv;
    if (r.resistors == resistor_count::two) {
        use_pair_table(run.set, r.series);
        run.sink.begin_report();
        (csv ? write_lookup_csv : write_lookup_report)(query, report_sink::forward, &run.sink);
        run.sink.end_report();
        return true;
    }
    if (r.resistors == resistor_count::best) {
        // A Best report lists at most the limit in each block: no guard needed.
        run.sink.begin_report();
        (csv ? write_best_csv : write_best_report)(run.set.members.data(),
                                                   static_cast<int>(run.set.members.size()), query, r.limit,
                                                   report_sink::forward, &run.sink);
        run.sink.end_report();
        return true;
    }
    const int resistors = static_cast<int>(r.resistors);
    if (!networks_listed_fit(run.set.members, resistors, query, r.limit, &run.refused))
        return false;
    const network_writer write = resistors == 4 ? (csv ? write_network4_csv : write_network4_report)
                                                : (csv ? write_network_csv : write_network_report);
    run.sink.begin_report();
    write(run.set.members.data(), static_cast<int>(run.set.members.size()), query, r.limit,
          report_sink::forward, &run.sink);
    run.sink.end_report();
    return true;
}

void look_up_imported(std::int64_t milliohms, const char* label, void* context) {
    lookup_run& run = *static_cast<lookup_run*>(context);
    if (!run.refused.empty())
        return;
    // Writing may touch errno (the C library probes whether standard output is a terminal); a
    // failed read of the import file must still find its own reason there.
    const int read_errno = errno;
    look_up(run, milliohms, label);
    errno = read_errno;
}

// A read that failed without saying why still fails.
std::string reason_text(int reason) { return reason ? std::strerror(reason) : "cannot be read"; }

bool failed(run_result* result, run_failure failure, std::string* error, const std::string& why) {
    if (result)
        result->failure = failure;
    if (error)
        *error = why;
    return false;
}

bool import_targets(lookup_run& run, run_result* result, std::string* error) {
    const request& r = run.r;
    const bool from_standard_input = r.import_path == "-";
    const std::string name = from_standard_input ? "standard input" : r.import_path;
    std::FILE* file = from_standard_input ? stdin : std::fopen(r.import_path.c_str(), "rb");
    if (!file)
        return failed(result, run_failure::import_file, error, name + ": " + reason_text(errno));
    import_summary summary;
    const int reason = read_import_file(file, look_up_imported, &run, summary);
    if (!from_standard_input)
        std::fclose(file);
    if (result)
        result->summary = summary;
    if (reason)
        return failed(result, run_failure::import_file, error, name + ": " + reason_text(reason));
    if (!run.refused.empty())
        return failed(result, run_failure::networks_listed, error, run.refused);
    return true;
}

} // namespace

bool run(const request& r, held_set& set, report_sink& sink, run_result* result, std::string* error,
         run_watch*) {
    if (r.format == output_format::csv)
        sink.put_line(csv_header(r));
    if (r.divider) {
        const int count = static_cast<int>(set.members.size());
        sink.begin_report();
        if (r.format == output_format::csv)
            write_divider_csv_rows(r.divider_inputs, set.members.data(), count, r.limit, report_sink::forward,
                                   &sink);
        else
            write_divider_report(r.divider_inputs, set.members.data(), count, r.limit, report_sink::forward,
                                 &sink);
        sink.end_report();
        return true;
    }
    lookup_run lookups{r, set, sink, {}};
    if (r.import)
        return import_targets(lookups, result, error);
    for (const request_target& target : r.targets)
        if (!look_up(lookups, target.milliohms, target.label.c_str()))
            return failed(result, run_failure::networks_listed, error, lookups.refused);
    return true;
}
