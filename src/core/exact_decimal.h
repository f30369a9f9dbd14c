// A number as the user typed it, held as its decimal digits and a power of ten: the tolerance and
// the voltages are taken as typed, so that a result exactly on an edge is decided as the user meant
// it.
#pragma once

#include <cstdint>

// (-1)^negative * digits * 10^exponent when finite.
struct typed_decimal {
    bool negative;
    bool infinite;
    bool not_a_number;
    std::uint64_t digits;
    int exponent;
};
