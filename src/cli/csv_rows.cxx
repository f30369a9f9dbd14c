/*
 * Turns the text lines of a report back into CSV by cutting each at its blanks and picking fields
 * by position. A header line is turned into a ready-made row prefix, which is then put in front of
 * each result line below it, so lines must arrive in report order. A line beginning "No " silences
 * the rows after it until the next header. The split fields are views into the caller's line,
 * while the prefix is copied text and so outlives the line it came from.
 */
#include "csv_rows.h"

#include <cstring>

const char CSV_HEADER[] =
    "connection,label,target,tolerance,voltage,r1,r2,combined,error_percent,p1_mw,p2_mw";

const char NETWORK_CSV_HEADER[] =
    "connection,label,target,tolerance,voltage,form,r1,r2,r3,combined,error_percent,"
    "p1_mw,p2_mw,p3_mw";

const char NETWORK4_CSV_HEADER[] =
    "connection,label,target,tolerance,voltage,form,r1,r2,r3,r4,combined,error_percent,"
    "p1_mw,p2_mw,p3_mw,p4_mw";

namespace {

// The start of the line that counts the networks not listed.
const char MORE_LINE_START[] = "...";
// The start of the line after which a report shows what comes closest, outside the tolerance.
const char NOTHING_WITHIN_START[] = "No ";

const char SERIES_WORD[] = "SERIES";
const char PARALLEL_WORD[] = "PARALLEL";

// Splits a line at its blanks.
void split_at_blanks(const char* line, std::vector<std::string_view>& fields) {
    fields.clear();
    const char* p = line;
    while (*p) {
        while (*p == ' ')
            p++;
        const char* begin = p;
        while (*p && *p != ' ')
            p++;
        if (p != begin)
            fields.emplace_back(begin, static_cast<std::size_t>(p - begin));
    }
}

// A position past the end reads as an empty field, so a line with fewer words than expected gives
// empty columns instead of an out-of-range access.
std::string_view field_at(const std::vector<std::string_view>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string_view();
}

std::string_view without_prefix(std::string_view text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) == prefix)
        text.remove_prefix(prefix.size());
    return text;
}

std::string_view without_suffix(std::string_view text, std::string_view suffix) {
    if (text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
        text.remove_suffix(suffix.size());
    return text;
}

// The blank after the word is required, so a longer word that merely begins with SERIES does not
// count as a header.
bool starts_with(const char* line, const char* word) {
    const std::size_t length = std::strlen(word);
    return std::strncmp(line, word, length) == 0 && line[length] == ' ';
}

} // namespace

void append_csv_field(std::string& row, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        row.append(text);
        return;
    }
    // Inside the quotes a quote is doubled: a"b is written as "a""b".
    row.push_back('"');
    for (char c : text) {
        if (c == '"')
            row.push_back('"');
        row.push_back(c);
    }
    row.push_back('"');
}

bool csv_rows::take(const char* line, std::string& row) {
    split_at_blanks(line, fields_);
    const bool series = starts_with(line, SERIES_WORD);
    if (series || starts_with(line, PARALLEL_WORD)) {
        // CONNECTION [LABEL] TARGET +/- TOLERANCE% Vapp= VOLTAGE Volts; a label is one word.
        const bool labelled = field_at(fields_, 3) == "+/-";
        // In "SERIES 4700 +/- 5% Vapp= 5.00 Volts" the "+/-" is field 2, so the target is field 1,
        // the tolerance field 3 and the voltage field 5. A label moves each of them along by one.
        const std::size_t target = labelled ? 2 : 1;
        header_fields_ = series ? "series," : "parallel,";
        append_csv_field(header_fields_, labelled ? fields_[1] : std::string_view());
        header_fields_.push_back(',');
        header_fields_.append(field_at(fields_, target)).push_back(',');
        header_fields_.append(without_suffix(field_at(fields_, target + 2), "%")).push_back(',');
        header_fields_.append(field_at(fields_, target + 4)).push_back(',');
        outside_ = false;
        return false;
    }
    if (std::strncmp(line, NOTHING_WITHIN_START, sizeof NOTHING_WITHIN_START - 1) == 0)
        outside_ = true;
    if (outside_)
        return false;
    if (std::strncmp(line, MORE_LINE_START, sizeof MORE_LINE_START - 1) == 0)
        return false;
    // [FORM] R1 R2 [R3 [R4]] COMBINED err=ERROR% P1mW P2mW [P3mW]; a wide error joins its "err=".
    std::size_t field = 0;
    row = header_fields_;
    if (resistors_ >= 3)
        row.append(field_at(fields_, field++)).push_back(',');
    // The bound is inclusive to take in the combined value: with two resistors, fields 0 and 1 are
    // the members and field 2 the combined value.
    for (int member = 0; member <= resistors_; member++) // the members, then the combined value
        row.append(field_at(fields_, field++)).push_back(',');
    // "err= 0.12%" splits into two fields and "err=-12.34%" stays one; skipping the lone "err="
    // lets both be read by the same line below.
    const bool error_apart = field_at(fields_, field) == "err=";
    if (error_apart)
        field++;
    row.append(without_suffix(without_prefix(field_at(fields_, field++), "err="), "%"));
    for (int member = 0; member < resistors_; member++)
        row.append(",").append(without_suffix(field_at(fields_, field++), "mW"));
    return true;
}
