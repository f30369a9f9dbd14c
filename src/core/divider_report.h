// The report of a divider query: a header, one line for each pair, closest first, and the count
// of the pairs not listed; or the figures of each pair for a table.
#pragma once

#include "closest_first.h"
#include "divider_search.h"
#include "lookup_report.h"

// The figures shown for a pair, in double from its members; its error is written exactly instead.
struct divider_figures {
    double out;        // volts
    double current_ua; // through both resistors, in microamperes
    double p1_mw;      // in R1, in milliwatts
    double p2_mw;
    double out_min; // the worst cases, each resistor off by the part tolerance
    double out_max;
};

// The query's numbers that the figures take, in double.
struct divider_doubles {
    double vin;
    double vout;
    double part_tolerance_percent;
};
divider_doubles doubles_of(const divider_query& query);

divider_figures figures_of(const divider_doubles& query, divider_pair pair);

// Writes the report of the pairs of the members (milliohms, ascending, each above 0): the
// header, at most limit pairs (0: all) and, when more qualify, the line that counts them. The query
// must be one that read_divider_fields accepted.
// A watcher, if given, hears how far the search has come; once it asks to stop, nothing more of the
// report is written.
void write_divider_report(const divider_query& query, const std::int64_t* milliohms, int count, int limit,
                          line_sink sink, void* context, search_progress* progress = nullptr);

// The same pairs as rows of comma-separated values, the numbers as the report shows them without
// their padding; no row counts the pairs not listed.
const char DIVIDER_CSV_HEADER[] =
    "vin,vout,tolerance,part_tolerance,r1,r2,out,error_percent,current_ua,p1_mw,p2_mw,out_min,out_max";
void write_divider_csv_rows(const divider_query& query, const std::int64_t* milliohms, int count, int limit,
                            line_sink sink, void* context, search_progress* progress = nullptr);
