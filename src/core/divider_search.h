// Voltage dividers: every ordered pair of members (R1 top, R2 bottom) whose output Vin * R2 /
// (R1 + R2) lies within a tolerance of the wanted Vout and whose total lies within given bounds.
// Which pairs qualify, and their order, are decided exactly from the decimals the user typed.
#pragma once

#include <cstdint>
#include <vector>

// The lines that refuse a query, the first that applies, in this order.
const char DIVIDER_BAD_VOUT[] = "!Divider: Vout must be above 0 and below Vin.";
const char DIVIDER_BAD_TOTALS[] = "!Divider: Total min and Total max must be resistances, min not above max.";
const char DIVIDER_BAD_TOLERANCE[] =
    "!Divider: Tolerance% must be at least 0, Part tolerance% at least 0 and below 100.";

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
    double vin;
    double vout;
    double tolerance_percent;
    std::int64_t total_min; // whole ohms, edges included
    std::int64_t total_max;
    double part_tolerance_percent;
};

// Reads a query from the values and words the user gave. Returns null when it can be run, or the
// line that refuses it.
const char* read_divider_query(double vin, double vout, double tolerance_percent, const char* total_min,
                               const char* total_max, double part_tolerance_percent, divider_query& query);

// One pair, its members in milliohms.
struct divider_pair {
    std::int64_t r1;
    std::int64_t r2;
    bool exact; // the output is Vout exactly
};

struct divider_pairs {
    std::vector<divider_pair> closest; // closest first, at most the limit
    std::int64_t within;               // all pairs that qualify
};

// The qualifying pairs of the members (milliohms, ascending, each above 0), ordered by
// ascending exact |out - Vout|, then total, then R1; at most limit of them (0: all). The query
// must be one that read_divider_query accepted.
divider_pairs find_divider_pairs(const divider_query& query, const std::int64_t* milliohms, int count,
                                 int limit);
