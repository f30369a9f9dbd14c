// The report of one lookup for networks of three resistors, as text lines or as CSV rows.
#pragma once

#include "closest_first.h"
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

// "%-10s %7s %7s %7s   %8.1f   err=%6.2f%%  %6.2fmW %6.2fmW %6.2fmW": the form, the members as
// reports show members, the combined value, the error and the three powers.
void format_network_line(char (&line)[LINE_BUFFER_SIZE], const network& net, int target, double voltage);

// Writes the report of one lookup over the networks of three members of a set (ascending, in tenths
// of an ohm): the header, the closest `limit` networks within the tolerance (0: all of them), and
// when more lie within it, a last line that counts them.
// A watcher, if given, hears how far the search has come; once it asks to stop, nothing more of the
// report is written.
void write_network_report(const std::int32_t* tenths, int count, const lookup_query& query, int limit,
                          line_sink sink, void* context, search_progress* progress = nullptr);

// The same networks as CSV rows (NETWORK_CSV_HEADER's fields); no row counts those not listed.
extern const char NETWORK_CSV_HEADER[];
void write_network_csv(const std::int32_t* tenths, int count, const lookup_query& query, int limit,
                       line_sink sink, void* context, search_progress* progress = nullptr);
