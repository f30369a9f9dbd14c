// The window a lookup lists: every value v with |v - target| <= |target| * tolerance / 100, both
// edges included, the tolerance taken as the decimal the user typed (0.7, not the binary fraction
// just below it). Every decision is exact: a value on an edge is inside, one a hair beyond is not.
#pragma once

#include "exact_decimal.h"
#include "exact_value.h"

#include <cstdint>

struct exact_window {
    milliohms target;     // |target| below 2^37
    bool admits_nothing;  // a negative or not-a-number tolerance
    bool unbounded;       // an infinite tolerance takes every value
    wide_uint scale;      // 10^(2 - e) for a tolerance of digits * 10^e percent, or 1
    wide_uint half_width; // |target| * digits * 10^(e - 2), or that without the power; over scale
    // The order keys (exact_value.h) of the two edges: a value whose key is below low_key lies
    // below the window, one whose key is above high_key above it; an edge below 0 has key 0.
    std::uint64_t low_key;
    std::uint64_t high_key;
};

// Whether a tolerance admits no value at all: one below 0, or not a number.
bool admits_nothing(const typed_decimal& tolerance_percent);

exact_window make_exact_window(milliohms target, const typed_decimal& tolerance_percent);

bool below_window(const exact_value& value, const exact_window& window);
bool above_window(const exact_value& value, const exact_window& window);
inline bool within_window(const exact_value& value, const exact_window& window) {
    return !below_window(value, window) && !above_window(value, window);
}
