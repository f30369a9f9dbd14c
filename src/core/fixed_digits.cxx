#include "fixed_digits.h"

#include <cmath>
#include <cstring>

namespace {

// 10^0 to 10^19: every number of digits a 64-bit number can have.
const int UINT64_DIGITS_MAX = 20;
struct powers_of_ten {
    std::uint64_t value[UINT64_DIGITS_MAX];
    constexpr powers_of_ten() : value{} {
        std::uint64_t power = 1;
        for (std::uint64_t& v : value) {
            v = power;
            power *= 10;
        }
    }
};
constexpr powers_of_ten POWERS_OF_TEN;

// "00" to "99": two digits a step halve the chain of divisions that a number's digits take.
struct digit_pairs {
    char text[200];
    constexpr digit_pairs() : text{} {
        for (int i = 0; i < 100; i++) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr digit_pairs DIGIT_PAIRS;

// Writes the last count digits of units backwards, ending at end, which moves to the first of
// them. Returns units without those digits.
std::uint64_t put_digits_backwards(char*& end, std::uint64_t units, int count) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, DIGIT_PAIRS.text + 2 * (units % 100), 2);
        units /= 100;
    }
    if (count > 0) {
        *--end = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    return units;
}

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
    // Measured first, then written in place from the last digit backwards: no copy of the text.
    int digits = 1;
    while (digits < UINT64_DIGITS_MAX && units >= POWERS_OF_TEN.value[digits])
        digits++;
    if (digits <= decimals)
        digits = decimals + 1;
    const int length = digits + (decimals > 0) + negative;
    for (int pad = width - length; pad > 0; pad--)
        *p++ = ' ';
    char* const end = p + length;
    char* q = end;
    units = put_digits_backwards(q, units, decimals);
    if (decimals > 0)
        *--q = '.';
    put_digits_backwards(q, units, digits - decimals);
    if (negative)
        *p = '-';
    return end;
}

namespace {

// Units from a quotient and its remainder: a remainder of exactly half rounds to the even unit.
char* put_rounded(char* p, std::uint64_t whole, unsigned __int128 rest, unsigned __int128 denominator,
                  int decimals, bool negative, int width) {
    if (rest > denominator - rest || (rest == denominator - rest && (whole & 1)))
        whole++;
    return put_units(p, whole, decimals, negative, width);
}

char* put_exact_wide(char* p, const wide_uint& numerator, const wide_uint& denominator, int decimals,
                     bool negative, int width) {
    const wide_uint scaled = times_power_of_ten(numerator, decimals);
    wide_uint units, rest;
    divide(scaled, denominator, units, rest);
    const int halves = compare(rest + rest, denominator);
    if (halves > 0 || (halves == 0 && (units.limb[0] & 1)))
        units = units + wide_uint(1);
    return put_wide_units(p, units, decimals, negative, width);
}

wide_uint wide_of(unsigned __int128 value) {
    return shifted_left(wide_uint(static_cast<std::uint64_t>(value >> 64)), 64) +
           wide_uint(static_cast<std::uint64_t>(value));
}

} // namespace

char* put_exact(char* p, unsigned __int128 numerator, unsigned __int128 denominator, int decimals,
                bool negative, int width) {
    const std::uint64_t scale = POWERS_OF_TEN.value[decimals];
    const int FAST_NUMERATOR_BITS = 96; // scaled by up to 10^8, still within 128 bits
    if (numerator >> FAST_NUMERATOR_BITS == 0) {
        const unsigned __int128 scaled = numerator * scale;
        // The values of pairs scale within 64 bits: one machine division, not a call for 128 bits.
        if (scaled >> 64 == 0 && denominator >> 64 == 0) {
            const std::uint64_t n = static_cast<std::uint64_t>(scaled);
            const std::uint64_t d = static_cast<std::uint64_t>(denominator);
            return put_rounded(p, n / d, n % d, d, decimals, negative, width);
        }
        const unsigned __int128 whole = scaled / denominator;
        if (whole < UINT64_MAX)
            return put_rounded(p, static_cast<std::uint64_t>(whole), scaled - whole * denominator,
                               denominator, decimals, negative, width);
    }
    return put_exact_wide(p, wide_of(numerator), wide_of(denominator), decimals, negative, width);
}

char* put_exact(char* p, const wide_uint& numerator, const wide_uint& denominator, int decimals,
                bool negative, int width) {
    if (fits_128(numerator) && fits_128(denominator))
        return put_exact(p, low_128(numerator), low_128(denominator), decimals, negative, width);
    return put_exact_wide(p, numerator, denominator, decimals, negative, width);
}

char* put_double(char* p, double value, int decimals, int width) {
    const double LIMIT = 0x1p160; // beyond it, more digits than a wide number holds
    const double magnitude = std::fabs(value);
    if (!(magnitude < LIMIT))
        return nullptr;
    const bool negative = std::signbit(value);
    // Far below half a unit of the last decimal: zeros, as printf writes them, without wide numbers.
    const double ROUNDS_TO_ZERO = 0.4;
    const double SCALES[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double scaled = magnitude * SCALES[decimals];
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
    // The zeros took every subnormal number: the bits of a normal one give its significand and
    // exponent without a call to the maths library.
    const int FRACTION_BITS = 52;
    const int EXPONENT_BIAS = 1023;
    std::uint64_t representation;
    std::memcpy(&representation, &magnitude, sizeof representation);
    const std::uint64_t implicit_one = std::uint64_t{1} << FRACTION_BITS;
    const std::uint64_t significand = (representation & (implicit_one - 1)) | implicit_one;
    // |value| = significand * 2^shift
    const int shift = static_cast<int>(representation >> FRACTION_BITS) - EXPONENT_BIAS - FRACTION_BITS;
    if (shift >= 0)
        return put_exact(p, shifted_left(wide_uint(significand), shift), wide_uint(1), decimals, negative,
                         width);
    // Past the zeros above, the fraction has fewer than 128 bits: its units and the rest come from
    // shifts, where a division by 2^-shift would cost as much as the rest of the number.
    const int bits = -shift;
    const unsigned __int128 scaled_exactly =
        static_cast<unsigned __int128>(significand) * POWERS_OF_TEN.value[decimals];
    const unsigned __int128 one = static_cast<unsigned __int128>(1) << bits;
    const unsigned __int128 whole = scaled_exactly >> bits;
    if (whole < UINT64_MAX)
        return put_rounded(p, static_cast<std::uint64_t>(whole), scaled_exactly & (one - 1), one, decimals,
                           negative, width);
    return put_exact(p, static_cast<unsigned __int128>(significand), one, decimals, negative, width);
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

char* put_padded(char* p, const char* text, int width, bool left) {
    const int pad = width - static_cast<int>(std::strlen(text));
    if (!left)
        for (int i = 0; i < pad; i++)
            *p++ = ' ';
    p = put_text(p, text);
    if (left)
        for (int i = 0; i < pad; i++)
            *p++ = ' ';
    return p;
}
