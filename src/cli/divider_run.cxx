/*
 * Writes the divider report, or a CSV header and its rows, line by line to standard output and
 * flushes at the end. The members are read from the set in force, so that set must be made before
 * run_divider is called.
 */
#include "divider_run.h"

#include "combination_table.h"
#include "divider_report.h"
#include "standard_output.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void write_line(const char* line, void*) { write_output_line(line, std::strlen(line)); }

} // namespace

int run_divider(const lookup_request& request) {
    const std::vector<std::int32_t> members = res_set_members();
    const int count = static_cast<int>(members.size());
    if (request.format == output_format::csv) {
        write_output_line(DIVIDER_CSV_HEADER, std::strlen(DIVIDER_CSV_HEADER));
        write_divider_csv_rows(request.divider_inputs, members.data(), count, request.limit, write_line,
                               nullptr);
    } else {
        write_divider_report(request.divider_inputs, members.data(), count, request.limit, write_line,
                             nullptr);
    }
    flush_standard_output();
    return 0;
}
