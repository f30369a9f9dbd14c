// Exact arithmetic for the comparisons that decide which results a report lists: unsigned
// 128-bit products, and a double read back as the decimal the user typed.
#pragma once

#include <cstdint>

// Unsigned 128-bit numbers, just what the exact comparisons need, written out so that every
// compiler builds them. Products saturate at the largest value, far above anything the
// comparisons form otherwise (below 2^113).
struct wide {
    std::uint64_t high;
    std::uint64_t low;
};

const wide WIDE_SATURATED = {UINT64_MAX, UINT64_MAX};

inline bool operator>(wide a, wide b) { return a.high != b.high ? a.high > b.high : a.low > b.low; }

wide times(wide a, std::uint64_t b);
wide times_power_of_ten(wide value, int power);

// Shortest decimal that reads back as the same double, as digits times ten to the exponent:
// 0.7 gives 7 and -1, not the binary fraction just below it.
void shortest_decimal(double value, std::uint64_t& digits, int& exponent);

// A number as the user typed it: (-1)^negative * digits * 10^exponent when finite.
struct typed_decimal {
    bool negative;
    bool infinite;
    bool not_a_number;
    std::uint64_t digits;
    int exponent;
};

typed_decimal decimal_as_typed(double value);
