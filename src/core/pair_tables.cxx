/*
 * Lists every pair of a set's members with its joined value, sorts the list and lays an index of
 * buckets over it, so that a search by value touches only a short stretch. One set's series and
 * parallel tables are kept in a static object and rebuilt when a different set is asked for. The
 * pair ranks are added on demand, after the build they depend on.
 */
#include "pair_tables.h"

#include <algorithm>
#include <cstring>

namespace {

// The fewest bits, at least 1, that hold the numbers 0 to count - 1: 960 needs 10, as 2^9 is 512,
// and 1024 still needs 10.
int bits_for(std::size_t count) {
    int bits = 1;
    while ((std::size_t{1} << bits) < count)
        bits++;
    return bits;
}

// A positive double's bits order as its value; these keep the exponent and 11 leading bits.
std::uint64_t key_of(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits >> 41;
}

// There is one instance, so a reference to it shows the new set's tables once another set is asked
// for.
pair_tables& cached_tables() {
    static pair_tables tables;
    return tables;
}

} // namespace

void pair_table::build(const std::vector<double>& milli, bool in_series) {
    struct entry {
        double value;
        std::uint32_t members;
    };
    const std::size_t n = milli.size();
    std::vector<entry> entries;
    entries.reserve(n * (n + 1) / 2);
    for (std::size_t j = 0; j < n; j++)
        for (std::size_t k = 0; k <= j; k++)
            entries.push_back({join(in_series, milli[j], milli[k]), static_cast<std::uint32_t>(j << 16 | k)});
    // Ties go by the packed members, j then k, which makes the order of equal values definite
    // although std::sort is not stable.
    std::sort(entries.begin(), entries.end(), [](const entry& a, const entry& b) {
        return a.value < b.value || (a.value == b.value && a.members < b.members);
    });
    values.resize(entries.size());
    members.resize(entries.size());
    std::vector<std::uint32_t> larger_members(entries.size());
    for (std::size_t x = 0; x < entries.size(); x++) {
        values[x] = entries[x].value;
        members[x] = entries[x].members;
        larger_members[x] = entries[x].members >> 16;
    }
    larger.build(std::move(larger_members), bits_for(n));
    // Drops the ranks of the previous set; build_ranks must run again before they are used.
    ranks = range_counts();
    build_buckets();
}

void pair_table::build_ranks() {
    std::vector<std::uint32_t> pair_ranks(members.size());
    for (std::size_t x = 0; x < members.size(); x++)
        pair_ranks[x] = pair_rank(members[x] >> 16, members[x] & 0xffff);
    // A table of n members holds n (n + 1) / 2 pairs, each rank below that.
    ranks.build(std::move(pair_ranks), bits_for(members.size()));
}

// The two guards keep value between the first and last entries, so its bucket exists. Keys rise
// with values, so the answer lies in that bucket or at its end, where the next one starts.
std::size_t pair_table::first_at_least(double value) const {
    if (!(value > values.front()))
        return 0;
    if (value > values.back())
        return values.size();
    const std::size_t key = bucket_of(value);
    return std::lower_bound(values.begin() + bucket_start[key], values.begin() + bucket_start[key + 1],
                            value) -
           values.begin();
}

// In 1000, 2000, 2000, 3000 the value 2000 gives 3 here and 1 from first_at_least; the difference
// counts the equal entries.
std::size_t pair_table::first_above(double value) const {
    if (!(value >= values.front()))
        return 0;
    if (value >= values.back())
        return values.size();
    const std::size_t key = bucket_of(value);
    return std::upper_bound(values.begin() + bucket_start[key], values.begin() + bucket_start[key + 1],
                            value) -
           values.begin();
}

std::size_t pair_table::memory() const {
    return values.capacity() * sizeof(double) + members.capacity() * sizeof(std::uint32_t) + larger.memory() +
           ranks.memory() + bucket_start.capacity() * sizeof(std::uint32_t);
}

std::size_t pair_table::bucket_of(double value) const {
    return static_cast<std::size_t>(key_of(value) - first_key);
}

void pair_table::build_buckets() {
    first_key = key_of(values.front());
    const std::size_t buckets = static_cast<std::size_t>(key_of(values.back()) - first_key) + 1;
    bucket_start.assign(buckets + 1, static_cast<std::uint32_t>(values.size()));
    // Going backwards, the last write to a key is its lowest position. Keys 0, 0, 3, 3 leave 0, 4,
    // 4, 2, 4, with 4 marking the empty buckets and the end.
    for (std::size_t x = values.size(); x-- > 0;)
        bucket_start[bucket_of(values[x])] = static_cast<std::uint32_t>(x);
    // Gives an empty bucket the start of the next one, so its range is empty: 0, 4, 4, 2, 4
    // becomes 0, 2, 2, 2, 4.
    for (std::size_t key = buckets; key-- > 0;)
        bucket_start[key] = std::min(bucket_start[key], bucket_start[key + 1]);
}

const pair_tables& pair_tables_for(const milliohms* members, int count, bool with_pair_ranks) {
    pair_tables& tables = cached_tables();
    if (!std::equal(members, members + count, tables.members.begin(), tables.members.end())) {
        tables.members.assign(members, members + count);
        tables.milli.assign(members, members + count);
        tables.in_series.build(tables.milli, true);
        tables.in_parallel.build(tables.milli, false);
        tables.pair_ranks_built = false;
    }
    // Also reached for a set already kept, whose ranks are then added without sorting its pairs
    // again.
    if (with_pair_ranks && !tables.pair_ranks_built) {
        tables.in_series.build_ranks();
        tables.in_parallel.build_ranks();
        tables.pair_ranks_built = true;
    }
    return tables;
}

std::size_t pair_tables_memory() {
    const pair_tables& tables = cached_tables();
    return tables.members.capacity() * sizeof(milliohms) + tables.milli.capacity() * sizeof(double) +
           tables.in_series.memory() + tables.in_parallel.memory();
}
