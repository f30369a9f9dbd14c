// Networks of three resistors from a set: every one whose combined value lies within the tolerance
// window of a target, counted, and the closest of them listed.
#pragma once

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

// One network: its members in tenths of an ohm, R1 >= R2 >= R3 in the all-series and
// all-parallel forms and R2 >= R3 in the mixed ones.
struct network {
    network_form form;
    std::int32_t r1;
    std::int32_t r2;
    std::int32_t r3;
    float combined;
};

// The value of a network, computed in double from the members in ohms in the form's own written
// expression and then rounded to float, so that every build gives the same float.
float network_value(network_form form, std::int32_t r1_tenths, std::int32_t r2_tenths,
                    std::int32_t r3_tenths);

struct network_list {
    std::vector<network> closest; // closest first
    std::int64_t total;           // every network within the window, listed or not
};

// Every network of the members (ascending, in tenths of an ohm, combined values between 1 ohm and
// 2^31 ohms) whose value c satisfies |c - target| <= |target| * tolerance / 100, counted; the
// closest `limit` of them listed (0 lists all, a negative limit none) by ascending |c - target|,
// then c, then form, then R1, R2 and R3. A negative or not-a-number tolerance admits nothing.
network_list find_networks(const std::int32_t* tenths, int count, bool series, int target,
                           double tolerance_percent, int limit);

// Bytes held by the sorted pair tables kept for the last member list searched.
std::size_t network_search_memory();
