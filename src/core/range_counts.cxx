/*
 * Splits the numbers into one bit vector a bit, highest bit first, and counts by following a range
 * down through them. build fills each level from the order the level before left behind, with
 * running counts of set bits. count_at_most maps the two ends of its range from level to level
 * through zeros_before, which turns a position into a count of clear bits. The mapping holds only
 * because build keeps each group in its order, so that a range stays one run of neighbours.
 */
#include "range_counts.h"

#include <bitset>

void range_counts::build(std::vector<std::uint32_t> numbers, int bits) {
    bits_ = bits;
    const std::size_t n = numbers.size();
    levels_.assign(bits, level());
    std::vector<std::uint32_t> next(n);
    for (int l = 0; l < bits; l++) {
        const int bit = bits - 1 - l;
        level& v = levels_[l];
        // One word more than n / 64 lets zeros_before be asked at position n itself: with n = 128
        // it reads word 2, which stays zero.
        v.words.assign(n / 64 + 1, 0);
        v.ones_before.assign(n / 64 + 1, 0);
        for (std::size_t x = 0; x < n; x++)
            if (numbers[x] >> bit & 1)
                v.words[x / 64] |= std::uint64_t{1} << (x % 64);
        std::uint32_t ones = 0;
        for (std::size_t w = 0; w < v.words.size(); w++) {
            v.ones_before[w] = ones;
            ones += static_cast<std::uint32_t>(std::bitset<64>(v.words[w]).count());
        }
        v.zeros = n - ones;
        // The next level holds the numbers with this bit clear first, then the others, each group
        // in its order here.
        std::size_t zero_at = 0, one_at = v.zeros;
        for (std::size_t x = 0; x < n; x++)
            next[numbers[x] >> bit & 1 ? one_at++ : zero_at++] = numbers[x];
        numbers.swap(next);
    }
}

// Needs begin and end no larger than the count of numbers given to build. For 5, 1, 3, 6 in 3 bits
// and bound 3, the limit is 100 in binary: the first level counts the two numbers with a clear top
// bit, the others add none, and the answer is 2.
std::size_t range_counts::count_at_most(std::size_t begin, std::size_t end, std::uint32_t bound) const {
    if (begin >= end)
        return 0;
    // Count the numbers below limit = bound + 1: every one when the limit needs more bits.
    const std::uint64_t limit = std::uint64_t{bound} + 1;
    // The 64-bit limit cannot wrap: at 32 bits the largest bound gives 2^32, which is caught here.
    if (limit >> bits_)
        return end - begin;
    std::size_t found = 0;
    for (int l = 0; l < bits_; l++) {
        const level& v = levels_[l];
        const std::size_t zeros_begin = zeros_before(v, begin);
        const std::size_t zeros_end = zeros_before(v, end);
        // The range now holds numbers that agree with the limit in the higher bits. Where the
        // limit has a one, those with a zero are below it and are counted, and the ones stay open;
        // where it has a zero, those with a one are above it and drop out.
        if (limit >> (bits_ - 1 - l) & 1) {
            found += zeros_end - zeros_begin;
            begin = v.zeros + (begin - zeros_begin);
            end = v.zeros + (end - zeros_end);
        } else {
            begin = zeros_begin;
            end = zeros_end;
        }
    }
    // What is left in the range equals the limit, bound + 1, and so is not counted.
    return found;
}

std::size_t range_counts::memory() const {
    std::size_t bytes = 0;
    for (const level& v : levels_)
        bytes +=
            v.words.capacity() * sizeof(std::uint64_t) + v.ones_before.capacity() * sizeof(std::uint32_t);
    return bytes;
}

std::size_t range_counts::zeros_before(const level& v, std::size_t position) {
    // At a multiple of 64 the mask is 0, so the word adds nothing to the count before it.
    const std::uint64_t below_mask = (std::uint64_t{1} << (position % 64)) - 1;
    const std::size_t ones =
        v.ones_before[position / 64] + std::bitset<64>(v.words[position / 64] & below_mask).count();
    return position - ones;
}
