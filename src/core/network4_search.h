// Networks of four resistors from a set: every one whose exact value lies within the tolerance
// window of a target, counted; the closest of them listed; and when none lies within it, the
// closest below and the closest above the window.
#pragma once

#include "exact_decimal.h"
#include "exact_value.h"
#include "network_shape.h"
#include "search_progress.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The ten series-parallel forms of four resistors, in the order that breaks ties between equally
// close networks: five with the outer connection series, then their duals.
enum network4_form {
    SERIES_OF_FOUR,                 // R1+R2+R3+R4
    SERIES_PAIR_WITH_PARALLEL_PAIR, // R1+R2+(R3|R4)
    PARALLEL_PAIRS_IN_SERIES,       // (R1|R2)+(R3|R4)
    SERIES_WITH_PARALLEL_THREE,     // R1+(R2|R3|R4)
    SERIES_WITH_PARALLEL_NEST,      // R1+(R2|(R3+R4))
    PARALLEL_OF_FOUR,               // R1|R2|R3|R4
    PARALLEL_PAIR_WITH_SERIES_PAIR, // R1|R2|(R3+R4)
    SERIES_PAIRS_IN_PARALLEL,       // (R1+R2)|(R3+R4)
    PARALLEL_WITH_SERIES_THREE,     // R1|(R2+R3+R4)
    PARALLEL_WITH_SERIES_NEST,      // R1|(R2+(R3|R4))
};
const int NETWORK4_FORM_COUNT = 10;

// The form as reports write it, "R1+R2+(R3|R4)".
const char* network4_form_text(network4_form form);

// How a form joins its members.
const network_shape& network4_shape_of(network4_form form);

// One network, its members in the form's own order: R1 >= R2 >= R3 >= R4 where all four are joined
// alike, R1 >= R2 and R3 >= R4 within each pair, pairs of pairs the larger first by R1 then R2.
struct network4 {
    network4_form form;
    milliohms r[4];
    exact_value value;
};

exact_value network4_value(network4_form form, const milliohms (&r)[4]);

struct network4_list {
    std::vector<network4> closest; // closest first
    std::int64_t total;            // every network within the window, listed or not
    // When none lies within the window: the first below it and the first above it in the order of
    // a report, where there is one.
    std::vector<network4> nearest_outside;
    bool stopped = false; // the watcher asked to stop: the list is not whole
};

const int NETWORK4_MEMBERS_MAX = 2000;

// Every network of four members of a set (ascending, all different, 1 to MEMBER_MILLIOHMS_MAX
// milliohms, at most NETWORK4_MEMBERS_MAX of them) whose value c satisfies |c - target| <=
// |target| * tolerance / 100, counted; the closest `limit` of them with no idle part (idle_parts.h)
// listed (0 lists all, a negative limit none) by |c - target|, then c, then form, then R1, R2, R3
// and R4 ascending.
network4_list find_networks4(const milliohms* members, int count, bool series, milliohms target,
                             const typed_decimal& tolerance_percent, int limit,
                             search_progress* progress = nullptr);

// The closest `limit` networks of four with no idle part, of both connections, wherever they lie;
// nothing counted.
network4_list closest_networks4(const milliohms* members, int count, milliohms target,
                                const typed_decimal& tolerance_percent, int limit,
                                search_progress* progress = nullptr);

// Bytes held by the sorted pair tables kept for the last set searched.
std::size_t network4_search_memory();
