// The smallest set of values of a set that meets every target, proven or the best found in time.
#pragma once

#include "fewest_candidates.h"

#include <cstdint>
#include <vector>

struct fewest_problem {
    std::vector<std::int32_t> set_tenths;  // ascending, distinct
    std::vector<std::int32_t> held_tenths; // ascending, distinct: cost nothing
    double tolerance_percent;
    allowed_connections allowed;
    std::vector<long> target_ohms;
};

struct fewest_answer {
    // Each target's singles and pairs of the set and held values together; empty: unreachable.
    std::vector<std::vector<combination_candidate>> candidates;
    std::vector<std::int32_t> chosen_tenths; // ascending, none of them held
    bool proven;                             // fewest values, then fewest resistors
    int values_bound;                        // at least this many values are needed
};

// The set's and held values together, ascending, each once.
std::vector<std::int32_t> values_of_set_and_held(const fewest_problem& problem);

// Spends at most about seconds in the solver, and always ends with a valid answer.
fewest_answer find_fewest_values(const fewest_problem& problem, double seconds);
