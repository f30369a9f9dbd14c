// Networks of three resistors from a set: every one whose combined value lies within the tolerance
// window of a target, counted, and the closest of them listed.
#pragma once

#include "exact_value.h"

#include <cstdint>
#include <vector>

// The four forms, in the order that breaks ties between equally close networks. With the outer
// connection series a network is R1+R2+R3 or R1+(R2|R3); with parallel, R1|R2|R3 or R1|(R2+R3).
enum network_form {
    SERIES_OF_THREE,
    SERIES_WITH_PARALLEL_PAIR,
    PARALLEL_OF_THREE,
    PARALLEL_WITH_SERIES_PAIR
};

// The form as reports write it: "R1+R2+R3", "R1+(R2|R3)", "R1|R2|R3" or "R1|(R2+R3)".
const char* network_form_text(network_form form);

// One network: its members, R1 >= R2 >= R3 in the all-series and all-parallel forms and R2 >= R3
// in the mixed ones, and its value exactly.
struct network {
    network_form form;
    milliohms r1;
    milliohms r2;
    milliohms r3;
    exact_value value;
};

exact_value network_value(network_form form, milliohms r1, milliohms r2, milliohms r3);

struct network_list {
    std::vector<network> closest; // closest first
    std::int64_t total;           // every network within the window, listed or not
};

// Every network of the members (ascending, in tenths of an ohm) whose value c satisfies
// |c - target| <= |target| * tolerance / 100 exactly, the tolerance as typed, counted; the closest
// `limit` of them listed (0 lists all, a negative limit none) by ascending exact |c - target|, then
// c, then form, then R1, R2 and R3. A negative or not-a-number tolerance admits nothing.
network_list find_networks(const std::int32_t* tenths, int count, bool series, int target,
                           double tolerance_percent, int limit);

// Bytes held by the sorted pair tables kept for the last member list searched.
std::size_t network_search_memory();
