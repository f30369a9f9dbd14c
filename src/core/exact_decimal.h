// A double read back as the decimal the user typed: the tolerance and the voltages are taken as
// typed, so that a result exactly on an edge is decided as the user meant it.
#pragma once

#include <cstdint>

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
