// Voltage dividers: every ordered pair of members (R1 top, R2 bottom) whose output Vin * R2 /
// (R1 + R2) lies within a tolerance of the wanted Vout and whose total lies within given bounds.
// Which pairs qualify, and their order, are decided exactly from the decimals the user typed.
#pragma once

#include "exact_decimal.h"
#include "exact_value.h"
#include "search_progress.h"
#include "wide_integer.h"

#include <cstdint>
#include <vector>

// What the window and the command line start with.
const double DIVIDER_DEFAULT_VIN = 5;
const double DIVIDER_DEFAULT_VOUT = 3.3;
const double DIVIDER_DEFAULT_TOLERANCE_PERCENT = 1;
const char DIVIDER_DEFAULT_TOTAL_MIN[] = "1k";
const char DIVIDER_DEFAULT_TOTAL_MAX[] = "1M";
const double DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT = 1;

// A total is a whole number of ohms within these.
const std::int64_t DIVIDER_TOTAL_MIN_OHMS = 1;
const std::int64_t DIVIDER_TOTAL_MAX_OHMS = 100000000;

struct divider_query {
    typed_decimal vin; // as typed, Vout above 0 and below Vin
    typed_decimal vout;
    typed_decimal tolerance_percent; // 0 or more
    milliohms total_min;             // edges included
    milliohms total_max;
    typed_decimal part_tolerance_percent; // 0 or more, below 100
};

// Vin and Vout as whole numbers over one power of ten, a and b: a pair (R1 top, R2 bottom, total
// s = R1 + R2) gives an output below, on or above Vout as a R2 is below, equal to or above b s, and
// its distance |out - Vout| is |a R2 - b s| / s on that scale. Vout below Vin keeps b below 10^19;
// a Vout more than some 58 decades below Vin saturates a, which still compares above every b s.
struct divider_scale {
    wide_uint a;
    wide_uint b;
};
divider_scale scale_of(const divider_query& query);

// One pair, its members in milliohms.
struct divider_pair {
    std::int64_t r1;
    std::int64_t r2;
    bool exact; // the output is Vout exactly
};

struct divider_pairs {
    std::vector<divider_pair> closest; // closest first, at most the limit
    std::int64_t within;               // all pairs that qualify
    bool stopped = false;              // the watcher asked to stop: the pairs are not all found
};

// The qualifying pairs of the members (milliohms, ascending, each above 0), ordered by
// ascending exact |out - Vout|, then total, then R1; at most limit of them (0: all). The query
// must be one that read_divider_fields accepted. A watcher, if given, hears how far the search has
// come and may stop it.
divider_pairs find_divider_pairs(const divider_query& query, const std::int64_t* milliohms, int count,
                                 int limit, search_progress* progress = nullptr);
