// How many positions of a range hold a number not above a bound, answered in one step a bit of the
// numbers whatever the range's length: a wavelet matrix. Searches use it to count what lies in a
// window of a sorted table while a second order (which member is larger) is kept, without looking
// at the entries one by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class range_counts {
public:
    // numbers: one a position, each below 2^bits (bits at most 32).
    void build(std::vector<std::uint32_t> numbers, int bits);

    // How many of the positions begin to end - 1 hold a number not above bound.
    std::size_t count_at_most(std::size_t begin, std::size_t end, std::uint32_t bound) const;

    std::size_t memory() const;

private:
    struct level {
        std::vector<std::uint64_t> words;       // bit x: the level's bit of the number at position x
        std::vector<std::uint32_t> ones_before; // set bits in the words before each word
        std::size_t zeros = 0;
    };

    static std::size_t zeros_before(const level& v, std::size_t position);

    int bits_ = 0;
    std::vector<level> levels_;
};
