// The report of one lookup over a combination table, as text lines or as CSV rows, both
// written from the same result values.
#pragma once

#include "lookup_query.h"
#include "result_line.h"
#include "search_progress.h"

class combination_table;

// Receives each line of a report.
typedef void (*line_sink)(const char* line, void* context);

// The first line of a report: the connection, the label, the target, the tolerance as typed (two
// to six decimals) and the applied voltage, followed by trailer.
void format_lookup_header(char (&line)[LINE_BUFFER_SIZE], bool series, const char* label, milliohms target,
                          const typed_decimal& tolerance_percent, double voltage, const char* trailer);

// The label right-aligned in the header's 11 columns, a UTF-8 character of several bytes as one.
std::string padded_label(const char* label);

// A tolerance as headers and CSV fields show it: as typed, two to six decimals, rounded beyond.
std::string shown_tolerance(const typed_decimal& tolerance_percent, int width);

// Writes the report of one lookup over a combination table built for its connection: a header and one line
// for each pair whose combined value lies within the tolerance of the target. A watcher, if given, hears how
// far the search has come; once it asks to stop, nothing more of the report is written.
void write_lookup_report(const combination_table& table, const lookup_query& query, line_sink sink,
                         void* context, search_progress* progress = nullptr);

// The same pairs as CSV rows (CSV_HEADER's fields), no header row: a single resistor has empty r2
// and p2_mw fields.
extern const char CSV_HEADER[];
void write_lookup_csv(const combination_table& table, const lookup_query& query, line_sink sink,
                      void* context, search_progress* progress = nullptr);

// The fields every CSV row of a lookup starts with: connection, label, target, tolerance and
// voltage, each followed by a comma.
std::string csv_query_fields(bool series, const std::string& label, milliohms target,
                             const typed_decimal& tolerance_percent, double voltage);

// Appends text as one field, quoted as RFC 4180 says where it holds a comma, a quote or a line end.
void append_csv_field(std::string& row, const std::string& text);
