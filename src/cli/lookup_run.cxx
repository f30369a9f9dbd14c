/*
 * Runs each target of a request through one report writer, chosen by resistor count and output
 * format, and sends its lines straight to standard output. Targets come either from the command
 * line or from an import file, and both routes go through look_up, which gets the request and the
 * set's members by its context pointer. The set must be in force beforehand, since run_lookups
 * only prepares what the reports read from it: the combination table for pairs, the member list
 * for the others.
 */
#include "lookup_run.h"

#include "best_report.h"
#include "combination_table.h"
#include "import_file.h"
#include "lookup_query.h"
#include "lookup_report.h"
#include "network4_report.h"
#include "network_count.h"
#include "network_report.h"
#include "standard_output.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct report_output {
    const lookup_request& request;
    std::vector<std::int32_t> members; // the set's, for networks of three and four
};

void write_report_line(const char* line, void*) { write_output_line(line, std::strlen(line)); }

// Ends the run before a report that would list more networks than memory should hold.
void check_networks_listed(const lookup_query& query, const report_output& output) {
    // A limit from 1 to the maximum already bounds the report, so the count, which has to look
    // through the networks, is skipped. A limit of 0 means no limit.
    const lookup_request& request = output.request;
    if (request.limit > 0 && request.limit <= NETWORKS_LISTED_MAX)
        return;
    const std::int64_t within = networks_within(
        output.members.data(), static_cast<int>(output.members.size()), request.resistors, query);
    // With limit 0 and 2500000 networks within tolerance, 2500000 would be listed and the run
    // ends; with limit 2000000 and only 300 within, 300 are listed and it goes on.
    const std::int64_t listed = request.limit == 0 ? within : std::min<std::int64_t>(within, request.limit);
    if (listed <= NETWORKS_LISTED_MAX)
        return;
    // The reports before this one go out ahead of the message. The exit happens here because
    // look_up is a callback with no result through which to stop the run.
    flush_standard_output();
    std::fprintf(stderr,
                 "%s: target %ld: %lld networks lie within tolerance; a report lists at most %lld: "
                 "give a smaller --limit or --tolerance\n",
                 PROGRAM_NAME, static_cast<long>(query.target), static_cast<long long>(within),
                 NETWORKS_LISTED_MAX);
    std::exit(1);
}

void look_up(long target_ohms, const char* label, void* context) {
    report_output& output = *static_cast<report_output*>(context);
    const lookup_request& request = output.request;
    // Writing may touch errno (the C library probes whether standard output is a terminal); a
    // failed read of the import file must still find its own reason there.
    const int read_errno = errno;
    const lookup_query query = {static_cast<int>(target_ohms), label, request.tolerance_percent,
                                request.voltage, request.series};
    const bool csv = request.format == output_format::csv;
    if (request.resistors == BEST_RESISTOR_COUNT) {
        (csv ? write_best_csv : write_best_report)(output.members.data(),
                                                   static_cast<int>(output.members.size()), query,
                                                   request.limit, write_report_line, nullptr);
    } else if (request.resistors == 3) {
        // The check comes before the writer is called, so a refused report leaves not even its
        // header line in the output.
        check_networks_listed(query, output);
        const int count = static_cast<int>(output.members.size());
        if (csv)
            write_network_csv(output.members.data(), count, query, request.limit, write_report_line, nullptr);
        else
            write_network_report(output.members.data(), count, query, request.limit, write_report_line,
                                 nullptr);
    } else if (request.resistors == 4) {
        check_networks_listed(query, output);
        const int count = static_cast<int>(output.members.size());
        if (csv)
            write_network4_csv(output.members.data(), count, query, request.limit, write_report_line,
                               nullptr);
        else
            write_network4_report(output.members.data(), count, query, request.limit, write_report_line,
                                  nullptr);
    } else if (csv) {
        write_lookup_csv(query, write_report_line, nullptr);
    } else {
        write_lookup_report(query, write_report_line, nullptr);
    }
    errno = read_errno;
}

// A reason of 0 means there is no errno value to explain the failure, so a general wording is
// used. The flush puts the finished reports out before the message.
int import_failure(const char* name, int reason) {
    flush_standard_output();
    std::fprintf(stderr, "%s: %s: %s\n", PROGRAM_NAME, name,
                 reason ? std::strerror(reason) : "cannot be read");
    return 1;
}

} // namespace

int run_lookups(const lookup_request& request) {
    report_output output{request, {}};
    // Best has resistor count 0, so it takes the member list along with three and four; the pair
    // table is built for one connection only, as the request says.
    if (request.resistors != 2)
        output.members = res_set_members();
    else
        res_create_current_combos(request.series ? 1 : 0);
    if (request.format == output_format::csv) {
        const char* header = request.resistors == BEST_RESISTOR_COUNT ? BEST_CSV_HEADER
                             : request.resistors == 4                 ? NETWORK4_CSV_HEADER
                             : request.resistors == 3                 ? NETWORK_CSV_HEADER
                                                                      : CSV_HEADER;
        // The column names are written once for the whole run, before the import file is opened,
        // so they appear even when opening it fails.
        write_output_line(header, std::strlen(header));
    }

    // Targets from the command line carry no label, hence the empty string.
    if (!request.import) {
        for (const long ohms : request.target_ohms)
            look_up(ohms, "", &output);
        flush_standard_output();
        return 0;
    }

    const bool from_standard_input = request.import_path == "-";
    const char* name = from_standard_input ? "standard input" : request.import_path.c_str();
    std::FILE* file = from_standard_input ? stdin : std::fopen(request.import_path.c_str(), "rb");
    // errno must be read directly after fopen, before another call can change it.
    if (!file)
        return import_failure(name, errno);
    import_summary summary;
    // The reader calls look_up for each target as it goes, so reports made before a read failure
    // have already been written when the failure is returned.
    const int failure = read_import_file(file, look_up, &output, summary);
    // Standard input was not opened here and is left open.
    if (!from_standard_input)
        std::fclose(file);
    if (failure)
        return import_failure(name, failure);
    flush_standard_output();
    // Standard output stays the reports alone; what was skipped is said where a person sees it.
    if (summary.skipped > 0)
        std::fprintf(stderr, "%s\n", import_summary_line(summary).c_str());
    return 0;
}
