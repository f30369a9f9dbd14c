// The report of one lookup for networks of three resistors.
#pragma once

#include "closest_first.h"
#include "lookup_report.h"
#include "network_search.h"
#include "result_line.h"

#include <cstdint>

// What the header adds after the pair header's text.
const char NETWORK_HEADER_TRAILER[] = "  3 resistors";

// A listed network as its result line shows it; the fields a table of results takes one by one.
struct network_line {
    network net;
    float error;        // percent of the target
    double power_mw[3]; // in R1, R2 and R3 at the applied voltage across the whole network
};

// The error and the power in each member, computed in double by the circuit's own laws: the current
// through parts in series, the voltage across parts in parallel.
network_line describe_network(const network& net, int target, double voltage);

// "%-10s %7s %7s %7s   %8.1f   err=%6.2f%%  %6.2fmW %6.2fmW %6.2fmW": the form, the members as
// reports show members, the combined value, the error and the three powers; nan without a sign.
void format_network_line(char (&line)[LINE_BUFFER_SIZE], const network_line& described);

// Writes the report of one lookup over the networks of three members of a set (ascending, in tenths
// of an ohm): the header, the closest `limit` networks within the tolerance (0: all of them), and
// when more lie within it, a last line that counts them.
void write_network_report(const std::int32_t* tenths, int count, bool series, const char* target_text,
                          double tolerance_percent, double voltage, int limit, line_sink sink, void* context);
