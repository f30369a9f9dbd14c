// The smallest set of values of a set that meets every target, proven or the best found in time.
#pragma once

#include "fewest_candidates.h"

#include <cstdint>
#include <functional>
#include <vector>

struct fewest_target {
    milliohms target;
    typed_decimal tolerance_percent;
};

struct fewest_problem {
    std::vector<std::int64_t> set_milliohms;  // ascending, distinct
    std::vector<std::int64_t> held_milliohms; // ascending, distinct: cost nothing
    allowed_connections allowed;
    std::vector<fewest_target> targets;
    // 0: fewest values, then fewest resistors. N from 1 on: the least N * values + resistors.
    int value_cost = 0;
};

// What the search has so far, for a caller that shows progress.
struct fewest_progress {
    long found; // the values of the best answer so far
    long bound; // no answer has fewer
};

struct fewest_watch {
    std::function<bool()> stop;                           // true: end with the best so far
    std::function<void(const fewest_progress&)> progress; // each time the best or the bound changes
};

struct fewest_answer {
    // Each target's singles and pairs of the set and held values together; empty: unreachable.
    std::vector<std::vector<combination_candidate>> candidates;
    std::vector<std::int64_t> chosen_milliohms; // ascending, none of them held
    bool proven;                                // the least cost
    int values_bound;                           // at least this many values are needed
    long cost;                                  // value_cost * values + resistors, with a value cost
    long cost_bound;                            // no answer costs less
};

// The set's and held values together, ascending, each once.
std::vector<std::int64_t> values_of_set_and_held(const fewest_problem& problem);

// Spends at most about seconds in the solver, and always ends with a valid answer.
fewest_answer find_fewest_values(const fewest_problem& problem, double seconds,
                                 const fewest_watch& watch = {});
