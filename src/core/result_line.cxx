/*
 * Writes the fields of a report line one after another into a character buffer, each function
 * returning the end of its text so that the next can start there. Members are whole milliohms and
 * lose their trailing zeros; the combined value and the error go out as a numerator over a
 * denominator, in 128-bit arithmetic where both parts fit 64 bits and in wide numbers otherwise.
 * The put functions leave the closing zero to their callers. format_pair_line chains them in a
 * larger buffer and cuts the finished text to the line.
 */
#include "result_line.h"

#include "fixed_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Writes a member's text unpadded; returns its end.
char* put_member_text(char* p, milliohms member) {
    const milliohms magnitude = member < 0 ? -member : member;
    int decimals = 3;
    milliohms units = magnitude;
    // Each trailing zero dropped takes a decimal with it: 10200 becomes 102 with one decimal,
    // "10.2"; 101000 becomes 101 with none. The limit on decimals also ends the loop for 0, which
    // would divide by ten for ever.
    while (decimals > 0 && units % 10 == 0) {
        units /= 10;
        decimals--;
    }
    return put_units(p, static_cast<std::uint64_t>(units), decimals, member < 0, 0);
}

} // namespace

// A text wider than the column is written whole, without padding, and pushes what follows to the
// right.
char* put_member_column(char* p, milliohms member, int width) {
    char text[MEMBER_TEXT_SIZE];
    const char* const end = put_member_text(text, member);
    for (std::ptrdiff_t pad = width - (end - text); pad > 0; pad--)
        *p++ = ' ';
    std::memcpy(p, text, static_cast<std::size_t>(end - text));
    return p + (end - text);
}

// Measures by writing the text, so it cannot disagree with what put_member_column prints.
int member_text_length(milliohms member) {
    char text[MEMBER_TEXT_SIZE];
    return static_cast<int>(put_member_text(text, member) - text);
}

int combined_decimals(milliohms target) {
    const milliohms TEN_OHMS = 10 * MILLIOHMS_PER_OHM;
    if (target <= 0 || target >= TEN_OHMS)
        return 1;
    return target < MILLIOHMS_PER_OHM ? 4 : 3;
}

void copy_line(char (&line)[LINE_BUFFER_SIZE], const char* text) {
    // The array comes by reference, so sizeof is the whole buffer and one byte stays for the
    // closing zero.
    const std::size_t length = std::min(std::strlen(text), sizeof line - 1);
    std::memcpy(line, text, length);
    line[length] = '\0';
}

void format_member(char (&text)[MEMBER_TEXT_SIZE], milliohms member) {
    *put_member_text(text, member) = '\0';
}

// The value is in milliohms; multiplying the denominator turns it into ohms without rounding
// before the digits are written.
char* put_combined_ohms(char* p, const exact_value& value, int decimals, int width) {
    if (fits_64(value.numerator) && fits_64(value.denominator))
        return put_exact(p, low_128(value.numerator), low_128(value.denominator) * MILLIOHMS_PER_OHM,
                         decimals, false, width);
    return put_exact(p, value.numerator, value.denominator * wide_uint(MILLIOHMS_PER_OHM), decimals, false,
                     width);
}

char* put_error_percent(char* p, const exact_value& value, milliohms target, int width) {
    // A target of 0 would be a zero denominator below, so the quotient is written as text: nan for
    // 0 / 0, inf for any other value.
    if (target == 0) {
        const int length = std::snprintf(p, EXACT_TEXT_MAX + width + 1, "%*s", width,
                                         is_zero(value.numerator) ? "nan" : "inf");
        return p + length;
    }
    // (value - target) / target is negative below a positive target and anywhere above a negative one.
    if (fits_64(value.numerator) && fits_64(value.denominator)) {
        // A pair's value: its distance and the target's part fit 128 bits, without wide numbers.
        const unsigned __int128 numerator = low_64(value.numerator);
        const unsigned __int128 target_part =
            static_cast<unsigned __int128>(target < 0 ? -target : target) * low_64(value.denominator);
        // Unsigned numbers cannot go below zero, so the smaller is taken from the larger and the
        // sign is passed on its own. For a value of 99/1 and a target of 100 the distance is 1 and
        // the result 100 / 100, negative: -1.00.
        const unsigned __int128 distance = target < 0                ? numerator + target_part
                                           : numerator > target_part ? numerator - target_part
                                                                     : target_part - numerator;
        return put_exact(p, distance * 100, target_part, 2, target < 0 || numerator < target_part, width);
    }
    // The same steps for a fraction beyond 64 bits; the sign again comes from a comparison, not
    // from the distance.
    const wide_uint magnitude(static_cast<std::uint64_t>(target < 0 ? -target : target));
    const wide_uint target_part = magnitude * value.denominator;
    const wide_uint distance =
        target < 0 ? value.numerator + target_part : difference(value.numerator, target_part);
    const bool negative = target < 0 || compare(value.numerator, target_part) < 0;
    return put_exact(p, distance * wide_uint(100), target_part, 2, negative, width);
}

char* put_power(char* p, double milliwatts, int width) {
    // fabs clears the sign bit of a not-a-number, which printing could otherwise show.
    if (std::isnan(milliwatts))
        milliwatts = std::fabs(milliwatts);
    // A null end means the text is still to be written: snprintf then starts again at p.
    char* end = put_double(p, milliwatts, 2, width);
    if (end)
        return end;
    return p + std::snprintf(p, POWER_TEXT_MAX + width + 1, "%*.2f", width, milliwatts);
}

void format_pair_line(char (&line)[LINE_BUFFER_SIZE], const pair_result& pair, milliohms target,
                      int member_width) {
    // Room for the whole line before it is cut. The 64 covers the 21 characters of separators and
    // the 26 of the fixed widths 8, 6, 6 and 6; a member column needs a member_width of at most
    // MEMBER_TEXT_SIZE to keep to its share.
    char text[2 * MEMBER_TEXT_SIZE + 2 * EXACT_TEXT_MAX + 2 * POWER_TEXT_MAX + 64];
    // The calls nest, so they run from the inside out: r1, the gap, then r2.
    char* p = put_member_column(put_text(put_member_column(text, pair.r1, member_width), "   "), pair.r2,
                                member_width);
    p = put_combined_ohms(put_text(p, "   "), pair.value, combined_decimals(target), 8);
    p = put_error_percent(put_text(p, "   err="), pair.value, target, 6);
    p = put_power(put_text(p, "%  "), pair.power1_mw, 6);
    p = put_power(put_text(p, "mW "), pair.power2_mw, 6);
    // The line's length is known here: no need to measure it again.
    const std::size_t length = std::min(static_cast<std::size_t>(put_text(p, "mW") - text), sizeof line - 1);
    std::memcpy(line, text, length);
    line[length] = '\0';
}
