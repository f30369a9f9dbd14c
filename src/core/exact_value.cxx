/*
 * Does exact fraction arithmetic for resistor networks. Members start over a denominator of 1,
 * series and parallel combine them without reducing, and comparisons cross-multiply, so no
 * division rounds a result. Division comes in only for the order keys, which record whether
 * anything was cut, and for the final conversion to a double in ohms. Denominators must stay above
 * zero throughout.
 */
#include "exact_value.h"

#include <cmath>

exact_value exact_member(milliohms r) { return {wide_uint(static_cast<std::uint64_t>(r)), wide_uint(1)}; }

exact_value in_series(const exact_value& a, const exact_value& b) {
    // Keeps whole values over 1, which the short paths of order_key_of and nearest_ohms test for,
    // and stops shared denominators from growing.
    if (a.denominator == b.denominator)
        return {a.numerator + b.numerator, a.denominator};
    return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

exact_value in_parallel(const exact_value& a, const exact_value& b) {
    const wide_uint sum = a.numerator * b.denominator + b.numerator * a.denominator;
    // The sum becomes the denominator, so two shorts would leave it zero; 0 / 1 stands in.
    // Otherwise 1000 and 2000 give 2000000 / 3000, left unreduced.
    if (is_zero(sum))
        return {wide_uint(), wide_uint(1)};
    return {a.numerator * b.numerator, sum};
}

int compare(const exact_value& a, const exact_value& b) {
    return compare(a.numerator * b.denominator, b.numerator * a.denominator);
}

wide_uint distance_numerator(const exact_value& value, milliohms target) {
    // The integers are unsigned, so a negative target is subtracted by adding its magnitude.
    const wide_uint target_part =
        wide_uint(static_cast<std::uint64_t>(target < 0 ? -target : target)) * value.denominator;
    return target < 0 ? value.numerator + target_part : difference(value.numerator, target_part);
}

int compare_distance(const exact_value& a, const exact_value& b, milliohms target) {
    // Each distance is over its own value's denominator, so each is multiplied by the other's
    // before they compare.
    return compare(distance_numerator(a, target) * b.denominator,
                   distance_numerator(b, target) * a.denominator);
}

std::uint64_t order_key_of(const wide_uint& numerator, const wide_uint& denominator) {
    wide_uint whole, rest;
    divide(shifted_left(numerator, ORDER_KEY_FRACTION_BITS), denominator, whole, rest);
    if (bit_length(whole) > 62)
        return UINT64_MAX;
    return low_64(whole) * 2 + !is_zero(rest);
}

std::uint64_t order_key_of(std::uint64_t numerator, std::uint64_t denominator) {
    if (denominator == 1) // a series sum or a member: no division
        return numerator >> (62 - ORDER_KEY_FRACTION_BITS) ? UINT64_MAX
                                                           : numerator << (ORDER_KEY_FRACTION_BITS + 1);
    const std::uint64_t whole = numerator / denominator;
    if (whole >> (62 - ORDER_KEY_FRACTION_BITS))
        return UINT64_MAX;
    // With the denominator below 2^48 the shifted remainder stays below 2^54. For 1000 / 3, whole
    // is 333, rest 64 and fraction 21, so the key is (333 * 64 + 21) * 2 + 1 = 42667.
    const std::uint64_t rest = (numerator % denominator) << ORDER_KEY_FRACTION_BITS;
    const std::uint64_t fraction = rest / denominator;
    return ((whole << ORDER_KEY_FRACTION_BITS | fraction) << 1) + (rest % denominator != 0);
}

std::uint64_t order_key(const exact_value& value) {
    const std::uint64_t FAST_DENOMINATOR_LIMIT = std::uint64_t{1} << 48;
    // Both paths give the same key for the same value, so keys from either can be compared.
    if (fits_64(value.numerator) && fits_64(value.denominator) &&
        low_64(value.denominator) < FAST_DENOMINATOR_LIMIT)
        return order_key_of(low_64(value.numerator), low_64(value.denominator));
    return order_key_of(value.numerator, value.denominator);
}

double nearest_ohms(const exact_value& value) {
    const std::uint64_t EXACT_IN_DOUBLE = std::uint64_t{1} << 53;
    if (is_zero(value.numerator))
        return 0;
    // A whole number of milliohms that a double holds: one correctly rounded division.
    if (value.denominator == wide_uint(1) && fits_64(value.numerator) &&
        low_64(value.numerator) < EXACT_IN_DOUBLE)
        return static_cast<double>(low_64(value.numerator)) / MILLIOHMS_PER_OHM;
    const wide_uint denominator = value.denominator * wide_uint(MILLIOHMS_PER_OHM);
    // Scale so that the quotient has 63 or 64 bits; the remainder says whether anything was cut.
    const int scale = 63 - (bit_length(value.numerator) - bit_length(denominator));
    wide_uint quotient, rest;
    if (scale >= 0)
        divide(shifted_left(value.numerator, scale), denominator, quotient, rest);
    else
        divide(value.numerator, shifted_left(denominator, -scale), quotient, rest);
    const std::uint64_t q = low_64(quotient);
    const int cut = q >> 63 ? 11 : 10; // bits below a double's 53
    std::uint64_t significand = q >> cut;
    const std::uint64_t below = q & ((std::uint64_t{1} << cut) - 1);
    const std::uint64_t half = std::uint64_t{1} << (cut - 1);
    // An exact half goes to the even significand, but a nonzero remainder puts the value above the
    // half. A carry to 2^53 is still exact in a double.
    if (below > half || (below == half && (!is_zero(rest) || (significand & 1))))
        significand++;
    return std::ldexp(static_cast<double>(significand), cut - scale);
}
