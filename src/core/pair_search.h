// The pairs of a combination table whose combined value lies within a lookup's window.
#pragma once

#include "exact_value.h"
#include "lookup_query.h"
#include "search_progress.h"

#include <vector>

class combination_table;

struct pair_result {
    milliohms r1;
    milliohms r2; // for a single resistor the empty position: 0 in series, 9999999 ohms in parallel
    bool single;  // r2 is the empty position
    exact_value value;
    double power1_mw; // at the query's voltage
    double power2_mw; // 0 for the empty position
};

// The pairs within the window of the query, in the table's order (ascending exact value, equal
// values in the table's order). The empty position with itself, in either connection, is no pair.
// The table must be built for the query's connection. False, with the pairs not all found,
// when the watcher, if given, asked to stop.
bool find_pairs(const combination_table& table, const lookup_query& query, std::vector<pair_result>& pairs,
                search_progress* progress = nullptr);

// Whether at most limit entries of the table lie within the window of the query (the empty
// position with itself among them): one binary search, for a caller that wants to know whether a
// report will be short.
bool pairs_within_at_most(const combination_table& table, const lookup_query& query, int limit);

// For a window that holds no pair: every pair of the closest value below the window, then every
// pair of the closest value above it, each run in the table's order. A side with none is left out;
// the empty position with itself is never one of them.
void find_nearest_pairs(const combination_table& table, const lookup_query& query,
                        std::vector<pair_result>& pairs);
