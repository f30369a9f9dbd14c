// The pairs of a set's members, sorted by value, one table joined in series and one in parallel:
// the ground on which networks of three and four are searched without listing them all. The
// tables of the last set asked for are kept, so that lookups in the same set reuse them.
#pragma once

#include "exact_value.h"
#include "network_shape.h"
#include "range_counts.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The place of the pair (j, k), j >= k, in the order of j, then k.
inline std::uint32_t pair_rank(std::uint32_t larger, std::uint32_t smaller) {
    return larger * (larger + 1) / 2 + smaller;
}

// Every pair of members (index j, index k, j >= k), ascending by the pair's value in doubles.
class pair_table {
public:
    std::vector<double> values;         // milliohms
    std::vector<std::uint32_t> members; // j << 16 | k
    range_counts larger;                // the j of each position
    range_counts ranks;                 // the pair_rank of each position, once build_ranks ran

    void build(const std::vector<double>& milli, bool in_series);
    // The ranks, which only networks of two pairs ask for: a set's first lookup of three resistors
    // spent more on them than on sorting its pairs.
    void build_ranks();

    // std::lower_bound and std::upper_bound over the whole table, each a step into a bucket of
    // values that share a double's exponent and its leading bits, then a search of that bucket:
    // a search took two dozen steps through megabytes, and E192 makes millions of them.
    std::size_t first_at_least(double value) const;
    std::size_t first_above(double value) const;

    std::size_t memory() const;

private:
    std::size_t bucket_of(double value) const;
    void build_buckets();

    std::vector<std::uint32_t> bucket_start; // the first position of each key, from first_key on
    std::uint64_t first_key = 0;
};

struct pair_tables {
    std::vector<milliohms> members;
    std::vector<double> milli; // the members in doubles
    pair_table in_series;
    pair_table in_parallel;
    bool pair_ranks_built = false;
};

// The tables of a set (ascending, all different, at most 65536 members), with the pairs' ranks
// when asked for.
const pair_tables& pair_tables_for(const milliohms* members, int count, bool with_pair_ranks);

// Bytes held by the tables kept.
std::size_t pair_tables_memory();
