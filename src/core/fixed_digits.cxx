#include "fixed_digits.h"

#include <cmath>
#include <cstring>

namespace {

// Lays out digits (most significant first, at least decimals + 1 of them) as put_units does.
char* put_digits(char* p, const char* digits, int count, int decimals, bool negative, int width) {
    const int length = count + (decimals > 0) + negative;
    for (int pad = width - length; pad > 0; pad--)
        *p++ = ' ';
    if (negative)
        *p++ = '-';
    for (int i = 0; i < count; i++) {
        if (i == count - decimals)
            *p++ = '.';
        *p++ = digits[i];
    }
    return p;
}

char* put_wide_units(char* p, wide_uint units, int decimals, bool negative, int width) {
    if (fits_64(units))
        return put_units(p, low_64(units), decimals, negative, width);
    char reversed[EXACT_TEXT_MAX];
    int count = 0;
    while (!is_zero(units) || count <= decimals)
        reversed[count++] = static_cast<char>('0' + divide_small(units, 10));
    char digits[EXACT_TEXT_MAX];
    for (int i = 0; i < count; i++)
        digits[i] = reversed[count - 1 - i];
    return put_digits(p, digits, count, decimals, negative, width);
}

} // namespace

char* put_units(char* p, std::uint64_t units, int decimals, bool negative, int width) {
    // Written from the last digit backwards, then copied in one piece.
    char text[32];
    char* const end = text + sizeof text;
    char* first = end;
    for (int i = 0; i < decimals; i++) {
        *--first = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (decimals > 0)
        *--first = '.';
    do {
        *--first = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units);
    if (negative)
        *--first = '-';
    const int length = static_cast<int>(end - first);
    for (int pad = width - length; pad > 0; pad--)
        *p++ = ' ';
    std::memcpy(p, first, static_cast<std::size_t>(length));
    return p + length;
}

char* put_exact(char* p, const wide_uint& numerator, const wide_uint& denominator, int decimals,
                bool negative, int width) {
    // Nearly every value a report shows (combined values, errors, powers) has a numerator below
    // 2^96 and a denominator of 64 bits: its digits then take one 128-bit division.
    const int FAST_NUMERATOR_BITS = 96;
    const std::uint32_t POWERS_OF_TEN[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    if (fits_128(numerator) && low_128(numerator) >> FAST_NUMERATOR_BITS == 0 && fits_64(denominator)) {
        const std::uint64_t d = low_64(denominator);
        const unsigned __int128 scaled = low_128(numerator) * POWERS_OF_TEN[decimals];
        const unsigned __int128 whole = scaled / d;
        const std::uint64_t rest = static_cast<std::uint64_t>(scaled - whole * d);
        if (whole < UINT64_MAX) {
            std::uint64_t units = static_cast<std::uint64_t>(whole);
            if (rest > d - rest || (rest == d - rest && (units & 1)))
                units++;
            return put_units(p, units, decimals, negative, width);
        }
    }
    const wide_uint scaled = times_power_of_ten(numerator, decimals);
    wide_uint units, rest;
    divide(scaled, denominator, units, rest);
    const int halves = compare(rest + rest, denominator);
    if (halves > 0 || (halves == 0 && (units.limb[0] & 1)))
        units = units + wide_uint(1);
    return put_wide_units(p, units, decimals, negative, width);
}

char* put_double(char* p, double value, int decimals, int width) {
    const int SIGNIFICAND_BITS = 53;
    const double LIMIT = 0x1p160; // beyond it, more digits than a wide number holds
    if (!(std::fabs(value) < LIMIT))
        return nullptr;
    int exponent;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const wide_uint significand(
        static_cast<std::uint64_t>(fraction * static_cast<double>(std::uint64_t{1} << SIGNIFICAND_BITS)));
    const int shift = exponent - SIGNIFICAND_BITS; // |value| = significand * 2^shift
    const bool negative = std::signbit(value);
    // Far below half a unit of the last decimal: zeros, as printf writes them, without wide numbers.
    const double ROUNDS_TO_ZERO = 0.4;
    const double SCALES[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double scaled = std::fabs(value) * SCALES[decimals];
    if (scaled < ROUNDS_TO_ZERO)
        return put_units(p, 0, decimals, negative, width);
    // Below 2^40 the scaled value is held to within 2^-13, far inside this margin around a halfway
    // case: away from one, its rounding is certain without wide numbers (most report figures).
    const double FAST_LIMIT = 0x1p40;
    const double HALFWAY_MARGIN = 1.0 / 1024;
    if (scaled < FAST_LIMIT) {
        const std::uint64_t units = static_cast<std::uint64_t>(scaled);
        const double fraction = scaled - static_cast<double>(units); // exact
        if (std::fabs(fraction - 0.5) >= HALFWAY_MARGIN)
            return put_units(p, units + (fraction > 0.5), decimals, negative, width);
    }
    if (shift >= 0)
        return put_exact(p, shifted_left(significand, shift), wide_uint(1), decimals, negative, width);
    const wide_uint scale =
        -shift < 64 ? wide_uint(std::uint64_t{1} << -shift) : shifted_left(wide_uint(1), -shift);
    return put_exact(p, significand, scale, decimals, negative, width);
}

char* put_typed(char* p, const typed_decimal& value, int min_decimals, int max_decimals, int width) {
    if (value.infinite || value.not_a_number) {
        const char* text = value.not_a_number ? "nan" : value.negative ? "-inf" : "inf";
        for (int pad = width - static_cast<int>(value.not_a_number ? 3 : 3 + value.negative); pad > 0; pad--)
            *p++ = ' ';
        return put_text(p, text);
    }
    const bool negative = value.negative;
    // Up to here 10^exponent keeps the digits far inside a wide_uint; beyond it the number is
    // written as its digits and zeros.
    const int LARGEST_SCALED_EXPONENT = 40;
    if (value.exponent > LARGEST_SCALED_EXPONENT) {
        p = put_units(p, value.digits, 0, negative, 0);
        for (int i = 0; i < value.exponent; i++)
            *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < min_decimals; i++)
            *p++ = '0';
        return p;
    }
    int decimals = value.exponent < 0 ? -value.exponent : 0;
    decimals = decimals < min_decimals ? min_decimals : decimals > max_decimals ? max_decimals : decimals;
    const wide_uint digits(value.digits);
    if (value.exponent >= 0)
        return put_exact(p, times_power_of_ten(digits, value.exponent), wide_uint(1), decimals, negative,
                         width);
    return put_exact(p, digits, times_power_of_ten(wide_uint(1), -value.exponent), decimals, negative, width);
}

char* put_text(char* p, const char* text) {
    while (*text)
        *p++ = *text++;
    return p;
}
