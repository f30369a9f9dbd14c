// The Best report: the simplest ways to make a value, in blocks of one, two, three and four members,
// as text lines or as CSV rows.
#pragma once

#include "best_search.h"
#include "lookup_report.h"
#include "network4_report.h"

#include <cstdint>

// The resistor count by which a front end asks for the Best report.
const int BEST_RESISTOR_COUNT = 0;

// The power in each member, in milliwatts, with the voltage across the whole network; those past
// the network's members 0.
void best_powers(const best_network& net, double voltage, double (&power_mw)[4]);

// The four-resistor line's columns, blanks for the members and powers a network lacks, then "  ok"
// when the network lies within the tolerance.
const int BEST_LINE_SIZE = NETWORK4_LINE_SIZE + 4;
void format_best_line(char (&line)[BEST_LINE_SIZE], const best_network& net, milliohms target, double voltage,
                      int member_width = MEMBER_WIDTH);

// The header (BEST in place of the connection, then the lookup's fields) and each block's lines, of
// the set's members (ascending, in milliohms); query.series plays no part.
// A watcher, if given, hears how far the search has come; once it asks to stop, nothing more of the
// report is written.
void write_best_report(const milliohms* members, int count, const lookup_query& query, int limit,
                       line_sink sink, void* context, search_progress* progress = nullptr);

// The same networks as CSV rows (BEST_CSV_HEADER's fields): best as the connection, empty fields for
// the members and powers a network lacks, yes or no within the tolerance.
extern const char BEST_CSV_HEADER[];
void write_best_csv(const milliohms* members, int count, const lookup_query& query, int limit, line_sink sink,
                    void* context, search_progress* progress = nullptr);
