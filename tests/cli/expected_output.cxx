/*
 * Runs lookups and divider queries in process and gathers the lines of the core's report writers
 * into one string, to compare with what the program printed. Both lookup functions go through
 * start_report, which puts the values in force and builds their combinations, then format their
 * targets in order into one report_context. The divider needs the set's members but no
 * combinations. The set in force is state inside the core, so a call replaces what the call before
 * it left there.
 */
#include "expected_output.h"

#include "combination_table.h"
#include "divider_report.h"
#include "import_file.h"
#include "lookup_report.h"
#include "network4_report.h"
#include "network_report.h"
#include "parts_file.h"
#include "preferred_values.h"
#include "query_text.h"
#include "target_value.h"

#include <cstdint>
#include <cstdio>

namespace {

// The cast is unchecked: context must point to a std::string. Lines arrive without their end, and
// the LF is added here.
void append_line(const char* line, void* context) {
    std::string& text = *static_cast<std::string*>(context);
    text += line;
    text += '\n';
}

// Holds the settings by reference, so the caller's lookup_settings must outlive it. The members
// feed the reports of three and four resistors; the pair report reads res_table() instead.
struct report_context {
    const lookup_settings& settings;
    std::vector<std::int64_t> members;
    std::string text;
};

void append_report(const lookup_query& query, report_context& report) {
    const lookup_settings& s = report.settings;
    // Counts other than 3 and 4 take the pair report, which gets no limit, so settings.limit has
    // no effect there.
    if (s.resistors == 3)
        write_network_report(report.members.data(), static_cast<int>(report.members.size()), query, s.limit,
                             append_line, &report.text);
    else if (s.resistors == 4)
        write_network4_report(report.members.data(), static_cast<int>(report.members.size()), query, s.limit,
                              append_line, &report.text);
    else
        write_lookup_report(*res_table(), query, append_line, &report.text);
}

// A target text as the program reads it where it is a target; any other text as the table's
// cases give it, its leading integer and the word after it.
void append_report(const char* target_text, report_context& report) {
    const lookup_settings& s = report.settings;
    typed_target target;
    if (read_target_text(target_text, LABEL_MAX, &target, nullptr))
        append_report(lookup_query(target.milliohms, target.label, written_decimal(s.tolerance),
                                   written_decimal(s.voltage), s.series),
                      report);
    else
        append_report(query_from_text(target_text, s.tolerance, s.voltage, s.series), report);
}

void append_imported_report(std::int64_t milliohms, const char* label, void* context) {
    report_context& report = *static_cast<report_context*>(context);
    const lookup_settings& s = report.settings;
    append_report(
        lookup_query(milliohms, label, written_decimal(s.tolerance), written_decimal(s.voltage), s.series),
        report);
}

// Makes the series, or the parts file's values, the set in force; returns its members.
std::vector<std::int64_t> use_set(int eseries_code, const std::string& parts_file) {
    if (parts_file.empty()) {
        res_create_set(eseries_code);
    } else {
        std::vector<std::int64_t> milliohms;
        std::string error;
        // A file that cannot be read returns before either core call: the set in force stays as it
        // was and the member list is empty.
        if (!read_parts_file(parts_file.c_str(), milliohms, error))
            return {};
        // PARTS_SET_CODE stands for the held parts, so they are handed over first.
        res_hold_parts(milliohms.data(), static_cast<int>(milliohms.size()));
        res_create_set(PARTS_SET_CODE);
    }
    return res_set_members();
}

report_context start_report(const lookup_settings& settings) {
    report_context report{settings, use_set(settings.eseries_code, settings.parts_file), ""};
    // Must follow use_set, since the combinations are built from the set in force.
    res_create_current_combos(settings.series ? 1 : 0);
    return report;
}

} // namespace

const lookup_settings WINDOW_START_UP = {SERIES_E24, true, 1, 3.3};

std::string expected_text(const lookup_settings& settings, const std::vector<std::string>& target_texts) {
    report_context report = start_report(settings);
    for (const std::string& target_text : target_texts)
        append_report(target_text.c_str(), report);
    return report.text;
}

std::string expected_import_text(const lookup_settings& settings, const std::string& path) {
    report_context report = start_report(settings);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // The failure text takes the place of the reports, so a comparison with real reports fails and
    // shows the path.
    if (!file)
        return "cannot open " + path;
    import_summary summary;
    read_import_file(file, append_imported_report, &report, summary);
    std::fclose(file);
    return report.text;
}

std::string expected_divider(const divider_query& query, int eseries_code, const std::string& parts_file,
                             int limit, divider_output output) {
    const std::vector<std::int64_t> members = use_set(eseries_code, parts_file);
    const int count = static_cast<int>(members.size());
    std::string text;
    if (output == divider_output::csv) {
        // The row writer gives rows alone, so the header is put first here and stands even when no
        // pair fits.
        append_line(DIVIDER_CSV_HEADER, &text);
        write_divider_csv_rows(query, members.data(), count, limit, append_line, &text);
    } else {
        write_divider_report(query, members.data(), count, limit, append_line, &text);
    }
    return text;
}
