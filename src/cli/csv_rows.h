// CSV output: one row for each result line of a report (a pair or a network of three or four), with
// the fields of its header line in front; the line that counts networks not listed has no row, nor
// do the closest results shown when none lies within tolerance. Every field is
// taken from the text of the lines, so a number reads exactly as the text report shows it, without its
// padding.
#pragma once

#include <string>
#include <string_view>
#include <vector>

extern const char CSV_HEADER[];
extern const char NETWORK_CSV_HEADER[];
extern const char NETWORK4_CSV_HEADER[];

// Appends text as one field, quoted as RFC 4180 says where it holds a comma, a quote or a line
// end.
void append_csv_field(std::string& row, std::string_view text);

// Reads the lines of reports in the order they are written.
class csv_rows {
public:
    // Rows of pair reports, or of three- or four-resistor reports for resistors 3 or 4.
    explicit csv_rows(int resistors = 2) : resistors_(resistors) {}

    // Takes one report line. Returns true, with row set, for a result line; a header line only
    // sets the fields of the rows that follow it.
    bool take(const char* line, std::string& row);

private:
    int resistors_;
    std::vector<std::string_view> fields_;
    std::string header_fields_; // connection to voltage, each followed by a comma
    bool outside_ = false;      // past the line that says nothing lies within tolerance
};
