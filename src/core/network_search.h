// Networks of three resistors from a set: every one whose combined value lies within the tolerance
// window of a target, counted; the closest of them listed; and when none lies within it, the
// closest below and the closest above the window.
#pragma once

#include "exact_decimal.h"
#include "exact_value.h"
#include "network_shape.h"
#include "search_progress.h"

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

// How a form joins its members.
const network_shape& network_shape_of(network_form form);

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
    // When none lies within the window: the first below it and the first above it in the order of
    // a report, where there is one.
    std::vector<network> nearest_outside;
    bool stopped = false; // the watcher asked to stop: the list is not whole
};

// More members than any series holds: the pair tables stay a few megabytes.
const int NETWORK_MEMBERS_MAX = 2000;

// Every network of three members of a set (ascending, all different, 1 to MEMBER_MILLIOHMS_MAX
// milliohms) whose value c satisfies |c - target| <= |target| * tolerance / 100 exactly, the
// tolerance as typed, counted; the closest `limit` of them with no idle part (idle_parts.h) listed
// (0 lists all, a negative limit none) by ascending exact |c - target|, then c, then form, then R1,
// R2 and R3. A negative or not-a-number tolerance admits nothing.
network_list find_networks(const milliohms* members, int count, bool series, milliohms target,
                           const typed_decimal& tolerance_percent, int limit,
                           search_progress* progress = nullptr);

// The closest `limit` networks of three with no idle part, of both connections, wherever they lie;
// nothing counted.
network_list closest_networks3(const milliohms* members, int count, milliohms target,
                               const typed_decimal& tolerance_percent, int limit,
                               search_progress* progress = nullptr);
