#include "lookup_report.h"

#include "exact_decimal.h"
#include "exact_window.h"
#include "fixed_digits.h"
#include "nothing_within.h"
#include "pair_search.h"

#include <algorithm>
#include <cstdio>
#include <vector>

const char CSV_HEADER[] =
    "connection,label,target,tolerance,voltage,r1,r2,combined,error_percent,p1_mw,p2_mw";

namespace {

// The trailing %s takes what a report adds after the voltage (nothing, for pairs).
const char SERIES_HEADER[] = "SERIES %s %8s    +/-  %s%%  Vapp= %4.2f Volts%s";
const char PARALLEL_HEADER[] = "PARALLEL %s %8s  +/-  %s%%  Vapp= %4.2f Volts%s";

const int TOLERANCE_MIN_DECIMALS = 2;
const int TOLERANCE_MAX_DECIMALS = 6;
const int TOLERANCE_WIDTH = 4;
const std::size_t LABEL_COLUMNS = 11;

} // namespace

// A UTF-8 character of several bytes takes one column, as on the screen, so that the figures
// after it stay in their columns.
std::string padded_label(const char* label) {
    std::size_t characters = 0;
    for (const char* p = label; *p; p++)
        characters += (static_cast<unsigned char>(*p) & 0xC0) != 0x80; // not a UTF-8 10xxxxxx byte
    return std::string(characters < LABEL_COLUMNS ? LABEL_COLUMNS - characters : 0, ' ') + label;
}

std::string shown_tolerance(const typed_decimal& tolerance_percent, int width) {
    char text[TYPED_TEXT_MAX + TOLERANCE_WIDTH + 1];
    *put_typed(text, tolerance_percent, TOLERANCE_MIN_DECIMALS, TOLERANCE_MAX_DECIMALS, width) = '\0';
    return text;
}

void format_lookup_header(char (&line)[LINE_BUFFER_SIZE], bool series, const char* label, milliohms target,
                          const typed_decimal& tolerance_percent, double voltage, const char* trailer) {
    char target_text[MEMBER_TEXT_SIZE];
    format_member(target_text, target);
    std::snprintf(line, sizeof line, series ? SERIES_HEADER : PARALLEL_HEADER, padded_label(label).c_str(),
                  target_text, shown_tolerance(tolerance_percent, TOLERANCE_WIDTH).c_str(), voltage, trailer);
}

void write_lookup_report(const combination_table& table, const lookup_query& query, line_sink sink,
                         void* context, search_progress* progress) {
    char line[LINE_BUFFER_SIZE];
    format_lookup_header(line, query.series, query.label.c_str(), query.target, query.tolerance_percent,
                         query.volts, "");
    sink(line, context);
    std::vector<pair_result> pairs;
    if (!find_pairs(table, query, pairs, progress))
        return;
    if (pairs.empty() && !admits_nothing(query.tolerance_percent)) {
        sink(NO_COMBINATION_WITHIN_TOLERANCE, context);
        find_nearest_pairs(table, query, pairs);
    }
    int member_width = MEMBER_WIDTH;
    for (const pair_result& pair : pairs)
        member_width = std::max({member_width, member_text_length(pair.r1), member_text_length(pair.r2)});
    for (const pair_result& pair : pairs) {
        format_pair_line(line, pair, query.target, member_width);
        sink(line, context);
    }
}

void append_csv_field(std::string& row, const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        row.append(text);
        return;
    }
    row.push_back('"');
    for (char c : text) {
        if (c == '"')
            row.push_back('"');
        row.push_back(c);
    }
    row.push_back('"');
}

std::string csv_query_fields(bool series, const std::string& label, milliohms target,
                             const typed_decimal& tolerance_percent, double voltage) {
    std::string row = series ? "series," : "parallel,";
    append_csv_field(row, label);
    char target_text[MEMBER_TEXT_SIZE];
    format_member(target_text, target);
    row.append(",").append(target_text).append(",").append(shown_tolerance(tolerance_percent, 0));
    std::string voltage_text(POWER_TEXT_MAX + 1, '\0');
    voltage_text.resize(
        static_cast<std::size_t>(std::snprintf(&voltage_text[0], voltage_text.size(), "%.2f", voltage)));
    row.append(",").append(voltage_text).append(",");
    return row;
}

void write_lookup_csv(const combination_table& table, const lookup_query& query, line_sink sink,
                      void* context, search_progress* progress) {
    const std::string fields =
        csv_query_fields(query.series, query.label, query.target, query.tolerance_percent, query.volts);
    std::vector<pair_result> pairs;
    if (!find_pairs(table, query, pairs, progress))
        return;
    std::string row;
    for (const pair_result& pair : pairs) {
        char text[2 * MEMBER_TEXT_SIZE + 2 * EXACT_TEXT_MAX + 2 * POWER_TEXT_MAX + 16];
        char member[MEMBER_TEXT_SIZE];
        format_member(member, pair.r1);
        char* p = put_text(put_text(text, member), ",");
        if (!pair.single) {
            format_member(member, pair.r2);
            p = put_text(p, member);
        }
        p = put_combined_ohms(put_text(p, ","), pair.value, combined_decimals(query.target), 0);
        p = put_error_percent(put_text(p, ","), pair.value, query.target, 0);
        p = put_power(put_text(p, ","), pair.power1_mw, 0);
        p = put_text(p, ",");
        if (!pair.single)
            p = put_power(p, pair.power2_mw, 0);
        *p = '\0';
        row.assign(fields).append(text);
        sink(row.c_str(), context);
    }
}
