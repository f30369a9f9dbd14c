// The covering problem behind the fewest values: which values to stock so that every target has a
// single or a pair of stocked and held values in its window. Prepared here for the solver: split
// into groups that share no value, each target's dominated choices dropped, a greedy answer to
// start from.
#pragma once

#include "fewest_candidates.h"

#include <cstdint>
#include <vector>

// One way to meet a target: the values it needs that are not held (value numbers, ascending, none
// to two) and the resistors it takes.
struct target_option {
    std::vector<int> needs;
    int resistors;
};

struct model_target {
    int target_number; // in the input order
    std::vector<target_option> options;
};

// Targets that share no value with any target of another group: solved each alone.
struct target_group {
    std::vector<int> values; // value numbers, ascending
    std::vector<model_target> targets;
};

// The values to choose from (not held, in milliohms, ascending: value numbers follow their order), and
// the groups. Targets that a held value alone meets, or that nothing meets, are in no group.
struct covering_model {
    std::vector<std::int64_t> value_milliohms;
    std::vector<target_group> groups;
};

// candidates[t] are target t's singles and pairs of the set and held values together.
covering_model build_covering_model(const std::vector<std::vector<combination_candidate>>& candidates,
                                    const std::vector<std::int64_t>& held_milliohms);

// Whether target is met by the chosen values (chosen[v] for value number v) and the held ones,
// and with how few resistors; 0 when not met.
int fewest_resistors(const model_target& target, const std::vector<char>& chosen);

// A valid choice of values for a group, found greedily and then pruned: chosen[v] for value number v.
void choose_greedily(const target_group& group, std::vector<char>& chosen);
