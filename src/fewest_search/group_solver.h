// One group of the covering problem solved by the SAT solver CaDiCaL: "is there an answer that costs
// at most this much?", asked again with a lower cost until the answer is no.
#pragma once

#include "fewest_model.h"

#include <chrono>
#include <functional>
#include <vector>

// An answer's cost: value_weight for each value chosen, and 1 for each target that takes a pair.
// A weight above the group's target count orders answers by values first, then by resistors.
struct group_cost {
    long value_weight;
    long of(int values, int pairs) const { return value_weight * values + pairs; }
};

struct group_limits {
    std::chrono::steady_clock::time_point deadline;
    std::function<bool()> stop; // polled while the solver runs; may be empty
    // Told the values of the group's best answer and the values it needs at least, each time
    // either changes; may be empty.
    std::function<void(int values, int values_bound)> progress;
};

struct group_answer {
    // The least cost; and, when time allowed, of those answers the one whose values, in ascending
    // order, compare first.
    bool proven;
    int values;       // of the answer left in chosen
    int pairs;        // targets that take a pair in it
    long cost_bound;  // no answer costs less
    int values_bound; // no answer has fewer values
};

// Starts from the valid choice in chosen (for the group's values) and leaves there the best found
// before the deadline.
group_answer solve_group(const target_group& group, group_cost cost, std::vector<char>& chosen,
                         const group_limits& limits);

// The targets of a group that take a pair with the values chosen; -1 when one is not met.
int pairs_taken(const target_group& group, const std::vector<char>& chosen);
