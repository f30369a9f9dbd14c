// Unsigned integers of 256 bits: the products that exact comparisons of combined values form.
// Written out in 32-bit limbs so that every compiler builds them, the WebAssembly one included.
#pragma once

#include <cstdint>

// A result that would not fit saturates at WIDE_MAX: every caller's inputs stay far below it, and a
// saturated product still compares above any product that fits.
struct wide_uint {
    static const int LIMBS = 8;
    std::uint32_t limb[LIMBS]; // least significant first

    wide_uint() : limb{} {}
    wide_uint(std::uint64_t value)
        : limb{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {}
};

extern const wide_uint WIDE_MAX;

bool is_zero(const wide_uint& a);
// -1, 0 or 1 as a is below, equal to or above b.
int compare(const wide_uint& a, const wide_uint& b);
inline bool operator<(const wide_uint& a, const wide_uint& b) { return compare(a, b) < 0; }
inline bool operator>(const wide_uint& a, const wide_uint& b) { return compare(a, b) > 0; }
inline bool operator<=(const wide_uint& a, const wide_uint& b) { return compare(a, b) <= 0; }
inline bool operator==(const wide_uint& a, const wide_uint& b) { return compare(a, b) == 0; }

wide_uint operator+(const wide_uint& a, const wide_uint& b);
wide_uint operator*(const wide_uint& a, const wide_uint& b);
// |a - b|.
wide_uint difference(const wide_uint& a, const wide_uint& b);
// a * 10^power.
wide_uint times_power_of_ten(wide_uint a, int power);

// Whether a fits 64 (or 128) bits, and its value when it does.
inline bool fits_64(const wide_uint& a) {
    return (a.limb[2] | a.limb[3] | a.limb[4] | a.limb[5] | a.limb[6] | a.limb[7]) == 0;
}
inline std::uint64_t low_64(const wide_uint& a) { return (std::uint64_t{a.limb[1]} << 32) | a.limb[0]; }
inline bool fits_128(const wide_uint& a) { return (a.limb[4] | a.limb[5] | a.limb[6] | a.limb[7]) == 0; }
inline unsigned __int128 low_128(const wide_uint& a) {
    const std::uint64_t high = (std::uint64_t{a.limb[3]} << 32) | a.limb[2];
    return (static_cast<unsigned __int128>(high) << 64) | low_64(a);
}
int bit_length(const wide_uint& a);
// a * 2^bits.
wide_uint shifted_left(const wide_uint& a, int bits);

// A double within a few units in the last place of a, for comparisons with a margin.
double approximate(const wide_uint& a);

// quotient = a / b rounded down, remainder = a - quotient * b; b must not be zero.
void divide(const wide_uint& a, const wide_uint& b, wide_uint& quotient, wide_uint& remainder);
// The same by a small divisor; returns the remainder.
std::uint32_t divide_small(wide_uint& a, std::uint32_t divisor);
