// The report of one lookup for networks of three resistors, as text lines or as CSV rows.
#pragma once

#include "closest_first.h"
#include "fixed_digits.h"
#include "lookup_report.h"
#include "network_search.h"
#include "result_line.h"

#include <cstdint>

// What the header adds after the pair header's text.
const char NETWORK_HEADER_TRAILER[] = "  3 resistors";

// The power in each member of a listed network, in milliwatts, computed in double from the exact
// members by the circuit's own laws: the current through parts in series, the voltage across
// parts in parallel.
struct network_powers {
    double mw[3]; // in R1, R2 and R3 at the applied voltage across the whole network
};
network_powers powers_of(const network& net, double voltage);

// Room for the longest line: the form, three members, the combined value and error as long as exact
// values get, and three powers as long as doubles get. Lines are never cut.
const int NETWORK_LINE_SIZE = 10 + 3 * (1 + MEMBER_TEXT_SIZE) + 3 + (EXACT_TEXT_MAX + 8) + 7 +
                              (EXACT_TEXT_MAX + 6) + 2 + 3 * (1 + POWER_TEXT_MAX + 2) + 1;

// "%-10s %7s %7s %7s   %8.1f   err=%6.2f%%  %6.2fmW %6.2fmW %6.2fmW": the form, the members as
// reports show members (in columns of member_width), the combined value (with
// combined_decimals(target)), the error and the three powers.
void format_network_line(char (&line)[NETWORK_LINE_SIZE], const network& net, milliohms target,
                         double voltage, int member_width = MEMBER_WIDTH);

// Writes the report of one lookup over the networks of three members of a set (ascending, in
// milliohms): the header, the closest `limit` networks within the tolerance (0: all of them), and
// when more lie within it, a last line that counts them.
// A watcher, if given, hears how far the search has come; once it asks to stop, nothing more of the
// report is written.
void write_network_report(const milliohms* members, int count, const lookup_query& query, int limit,
                          line_sink sink, void* context, search_progress* progress = nullptr);

// The same networks as CSV rows (NETWORK_CSV_HEADER's fields); no row counts those not listed.
extern const char NETWORK_CSV_HEADER[];
void write_network_csv(const milliohms* members, int count, const lookup_query& query, int limit,
                       line_sink sink, void* context, search_progress* progress = nullptr);
