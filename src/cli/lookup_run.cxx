#include "lookup_run.h"

#include "combination_table.h"
#include "csv_rows.h"
#include "import_file.h"
#include "lookup_report.h"
#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

struct report_output {
    const lookup_request& request;
    csv_rows rows;
    std::string row;
};

void write_report_line(const char* line, void* context) {
    report_output& output = *static_cast<report_output*>(context);
    if (output.request.format == output_format::text)
        write_output_line(line, std::strlen(line));
    else if (output.rows.take(line, output.row))
        write_output_line(output.row.data(), output.row.size());
}

void look_up(const char* target_text, void* context) {
    const lookup_request& request = static_cast<report_output*>(context)->request;
    // Writing may touch errno (the C library probes whether standard output is a terminal); a
    // failed read of the import file must still find its own reason there.
    const int read_errno = errno;
    write_lookup_report(target_text, request.tolerance_percent, request.voltage, request.series,
                        write_report_line, context);
    errno = read_errno;
}

int import_failure(const char* name, int reason) {
    flush_standard_output();
    std::fprintf(stderr, "%s: %s: %s\n", PROGRAM_NAME, name,
                 reason ? std::strerror(reason) : "cannot be read");
    return 1;
}

} // namespace

int run_lookups(const lookup_request& request) {
    res_create_set(request.series_code);
    res_create_current_combos(request.series ? 1 : 0);
    report_output output{request, {}, {}};
    if (request.format == output_format::csv)
        write_output_line(CSV_HEADER, std::strlen(CSV_HEADER));

    if (!request.import) {
        for (const std::string& target_text : request.target_texts)
            look_up(target_text.c_str(), &output);
        flush_standard_output();
        return 0;
    }

    const bool from_standard_input = request.import_path == "-";
    const char* name = from_standard_input ? "standard input" : request.import_path.c_str();
    std::FILE* file = from_standard_input ? stdin : std::fopen(request.import_path.c_str(), "rb");
    if (!file)
        return import_failure(name, errno);
    errno = 0;
    const bool read = read_import_file(file, look_up, &output) == 0;
    const int reason = errno;
    if (!from_standard_input)
        std::fclose(file);
    if (!read)
        return import_failure(name, reason);
    flush_standard_output();
    return 0;
}
