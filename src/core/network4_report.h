// The report of one lookup for networks of four resistors.
#pragma once

#include "fixed_digits.h"
#include "lookup_report.h"
#include "network4_search.h"
#include "result_line.h"

#include <cstdint>

// What the header adds after the pair header's text.
const char NETWORK4_HEADER_TRAILER[] = "  4 resistors";

// The power in each member, in milliwatts, with the voltage across the whole network: computed in
// double by the circuit's laws, the current shared by parts in series, the voltage by parts in
// parallel.
void network4_powers(const network4& net, double voltage, double (&power_mw)[4]);

// Room for the longest line: the form, four members, the combined value and error as long as exact
// values get, and four powers as long as doubles get. Lines are never cut.
const int NETWORK4_LINE_SIZE = 15 + 4 * (1 + MEMBER_TEXT_SIZE) + 3 + (EXACT_TEXT_MAX + 8) + 7 +
                               (EXACT_TEXT_MAX + 6) + 3 + 4 * (1 + POWER_TEXT_MAX + 2) + 1;

// "%-15s %7s %7s %7s %7s   %8.1f   err=%6.2f%%  %6.2fmW %6.2fmW %6.2fmW %6.2fmW": the form, the
// members as reports show members (in columns of member_width), the exact combined value (with
// combined_decimals(target)) and error each rounded once (halves to even), and the four powers; nan
// without a sign for an error against a target of 0.
void format_network4_line(char (&line)[NETWORK4_LINE_SIZE], const network4& net, milliohms target,
                          double voltage, int member_width = MEMBER_WIDTH);

// Writes the report of one lookup over the networks of four members of a set (ascending, in
// milliohms): the header, the closest `limit` networks within the tolerance (0: all of them), and
// when more lie within it, a last line that counts them; when none does, the closest below and
// the closest above the window after a line that says so.
// A watcher, if given, hears how far the search has come; once it asks to stop, nothing more of the
// report is written.
void write_network4_report(const milliohms* members, int count, const lookup_query& query, int limit,
                           line_sink sink, void* context, search_progress* progress = nullptr);

// The same networks as CSV rows (NETWORK4_CSV_HEADER's fields); no row counts those not listed.
extern const char NETWORK4_CSV_HEADER[];
void write_network4_csv(const milliohms* members, int count, const lookup_query& query, int limit,
                        line_sink sink, void* context, search_progress* progress = nullptr);
