// Which combination a report shows for a target, of those the chosen and held values give.
#pragma once

#include "fewest_candidates.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// The order of a lookup in the tables of a set: for both connections, the series table's entries
// before the parallel table's.
class lookup_order {
public:
    // Builds the tables of values (ascending, distinct, milliohms) with the combination engine. A set
    // larger than the engine holds is ordered by value alone.
    lookup_order(const std::vector<std::int64_t>& values, allowed_connections allowed);
    long rank(const combination_candidate& candidate) const;

private:
    std::map<std::pair<std::int64_t, std::int64_t>, long> series_;
    std::map<std::pair<std::int64_t, std::int64_t>, long> parallel_;
    long series_count_ = 0;
};

// A single before a pair, then the smallest |error|, then the lookup's order; among candidates whose
// members are all in available (ascending). Returns false when none is.
bool pick_combination(milliohms target, const std::vector<combination_candidate>& candidates,
                      const std::vector<std::int64_t>& available, const lookup_order& order,
                      combination_candidate& picked);
