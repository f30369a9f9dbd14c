// Numbers written digit by digit into a report line, to the same text as the C library's printf
// where printf could write them: a report writes up to millions of lines, and printf's number
// formatting took most of the time. Exact values are written from their fractions with integer
// arithmetic alone, rounded once.
#pragma once

#include "exact_decimal.h"
#include "wide_integer.h"

#include <cstdint>
#include <cstring>

// Writes a number given as whole units of its last decimal (12.34 with 2 decimals is 1234) as
// "%<width>.<decimals>f" writes it: the point only when decimals is above 0, the sign when
// negative, blanks in front up to width. Returns the end of what was written.
char* put_units(char* p, std::uint64_t units, int decimals, bool negative, int width);

// The most characters put_exact writes beyond its width: 78 digits, a sign and a point, and up to
// 8 decimals.
const int EXACT_TEXT_MAX = 88;

// Writes numerator / denominator (not zero) rounded once to `decimals` decimals (0 to 8), a value
// exactly halfway to the even last digit, laid out as put_units lays out units. negative gives
// the sign, so that a negative value that rounds to zero still shows it.
char* put_exact(char* p, const wide_uint& numerator, const wide_uint& denominator, int decimals,
                bool negative, int width);
// The same for operands of at most 128 bits, without wide numbers where the quotient allows.
char* put_exact(char* p, unsigned __int128 numerator, unsigned __int128 denominator, int decimals,
                bool negative, int width);

// Writes a finite double as "%<width>.<decimals>f" writes it (its exact binary value rounded half
// to even), or returns null for a value that is not finite or not below 2^160 in magnitude.
char* put_double(char* p, double value, int decimals, int width);

// Writes a number as typed with as many decimals as it has, at least min_decimals and at most
// max_decimals (at most 8), rounded there as put_exact rounds; "inf", "-inf" or "nan" as printf
// writes them. Writes at most TYPED_TEXT_MAX characters beyond width.
const int TYPED_TEXT_MAX = 340;
char* put_typed(char* p, const typed_decimal& value, int min_decimals, int max_decimals, int width);

// Copies text without its closing zero. Returns the end of what was written. Inline, so that a
// literal's length is known where it is written.
inline char* put_text(char* p, const char* text) {
    const std::size_t length = std::strlen(text);
    std::memcpy(p, text, length);
    return p + length;
}

// Writes text in a column of width characters, aligned to its left or its right. Returns the end of
// what was written.
char* put_padded(char* p, const char* text, int width, bool left);
