/*
 * Reads typed numbers into a decimal of sign, digits and power of ten, without rounding, and
 * converts or compares such decimals. read_number trims and parses the text, then uses
 * decimal_double to refuse values too large for a double. read_number_at_least_0 adds a sign check
 * on top. compare_decimals works on the digits themselves, so it sees differences that a double
 * would round away. A refused text leaves the caller's value untouched.
 */
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

const int DIGITS_MAX = 19; // every 19-digit number fits 64 bits
// An exponent beyond this is out of a double's range whatever the digits: reading stops growing
// it, so that a long run of exponent digits cannot overflow.
const long EXPONENT_CAP = 100000;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Returns false so that a caller can refuse in one statement; a null error means the reason is not
// wanted.
bool refuse(std::string* error, const char* rule) {
    if (error)
        *error = rule;
    return false;
}

} // namespace

// Empty text counts as blank.
bool is_blank_text(const std::string& text) {
    for (char c : text)
        if (!is_space(c))
            return false;
    return true;
}

bool read_number(const std::string& text, typed_decimal* value, std::string* error) {
    std::size_t i = 0, end = text.size();
    while (i < end && is_space(text[i]))
        i++;
    // The bound on i keeps text of nothing but spaces from running below the start; it ends up
    // empty and is refused for having no digit.
    while (end > i && is_space(text[end - 1]))
        end--;
    typed_decimal read = {false, false, false, 0, 0};
    if (i < end && (text[i] == '+' || text[i] == '-'))
        read.negative = text[i++] == '-';
    // Significant digits only: leading zeros dropped, trailing zeros counted into the exponent.
    std::string digits;
    // Each digit after the separator lowers the exponent, and trailing zeros raise it back.
    // "0.0500" reaches digits "5", exponent -4 and two pending zeros, giving 5e-2.
    long exponent = 0, pending_zeros = 0;
    // Needed because digits stays empty for "0" as well as for "."; this flag tells them apart.
    bool any_digit = false, separator = false;
    for (; i < end; i++) {
        const char c = text[i];
        if (c == '.' || c == ',') {
            // Point and comma both mark decimals, so "1,5" is 1.5, while "1,234.5" has two
            // separators and is refused.
            if (separator)
                return refuse(error, NOT_A_NUMBER);
            separator = true;
        } else if (is_digit(c)) {
            any_digit = true;
            if (separator)
                exponent--;
            if (c == '0') {
                pending_zeros += !digits.empty();
                continue;
            }
            // Zeros held back turn out to lie between significant digits, so they are written
            // before the new one.
            digits.append(static_cast<std::size_t>(pending_zeros), '0').push_back(c);
            pending_zeros = 0;
        } else {
            break;
        }
    }
    if (!any_digit)
        return refuse(error, NOT_A_NUMBER);
    exponent += pending_zeros;
    if (i < end) { // the exponent
        if (text[i] != 'e' && text[i] != 'E')
            return refuse(error, NOT_A_NUMBER);
        i++;
        bool negative_exponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            negative_exponent = text[i++] == '-';
        if (i == end)
            return refuse(error, NOT_A_NUMBER);
        long typed_exponent = 0;
        for (; i < end; i++) {
            if (!is_digit(text[i]))
                return refuse(error, NOT_A_NUMBER);
            typed_exponent = std::min(typed_exponent * 10 + (text[i] - '0'), EXPONENT_CAP);
        }
        exponent += negative_exponent ? -typed_exponent : typed_exponent;
    }
    // Checked after trailing zeros moved to the exponent, so 1 followed by thirty zeros passes as
    // a single digit. Passing also guarantees that strtoull below cannot overflow.
    if (digits.size() > static_cast<std::size_t>(DIGITS_MAX))
        return refuse(error, TOO_MANY_DIGITS);
    if (digits.empty()) {
        read.negative = false; // -0 is 0
    } else {
        read.digits = std::strtoull(digits.c_str(), nullptr, 10);
        // Clamped before narrowing to int, since a very long run of zeros or decimals moves the
        // exponent beyond what was typed after the e.
        read.exponent = static_cast<int>(std::max(-EXPONENT_CAP * 2, std::min(exponent, EXPONENT_CAP * 2)));
        // Refuses overflow such as 1e999. A tiny value such as 1e-999 becomes a finite double and
        // is accepted, its digits and exponent kept.
        if (!std::isfinite(decimal_double(read)))
            return refuse(error, NOT_FINITE);
    }
    *value = read;
    return true;
}

// Parses into a local first, so a negative number is refused before the caller's value changes.
bool read_number_at_least_0(const std::string& text, typed_decimal* value, std::string* error) {
    typed_decimal read;
    if (!read_number(text, &read, error))
        return false;
    if (read.negative && read.digits != 0)
        return refuse(error, BELOW_0);
    *value = read;
    return true;
}

double decimal_double(const typed_decimal& value) {
    if (value.not_a_number)
        return std::numeric_limits<double>::quiet_NaN();
    if (value.infinite)
        return value.negative ? -HUGE_VAL : HUGE_VAL;
    // Digits below 2^53 and a power of ten up to 10^22 are both exact doubles, so one multiplication
    // or division, rounded once, gives the nearest double, as strtod would: the common case, read
    // on every lookup, without formatting and parsing text.
    const std::uint64_t EXACT_DIGITS_LIMIT = std::uint64_t(1) << 53;
    static const double EXACT_POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const int EXACT_POWER_MAX = 22;
    if (value.digits <= EXACT_DIGITS_LIMIT && value.exponent >= -EXACT_POWER_MAX &&
        value.exponent <= EXACT_POWER_MAX) {
        const double digits = static_cast<double>(value.digits);
        const double magnitude = value.exponent >= 0 ? digits * EXACT_POWERS[value.exponent]
                                                     : digits / EXACT_POWERS[-value.exponent];
        return value.negative ? -magnitude : magnitude;
    }
    // Everything outside the exact range goes through text, leaving the rounding to strtod. A
    // sign, 20 digits, the e and a signed int fit well within 48 characters.
    char text[48];
    std::snprintf(text, sizeof text, "%s%llue%d", value.negative ? "-" : "",
                  static_cast<unsigned long long>(value.digits), value.exponent);
    return std::strtod(text, nullptr);
}

// Only the sign of the result has meaning: -1 against 1 returns -2. It reads the sign, digits and
// exponent, not the infinite or not-a-number flags.
int compare_decimals(const typed_decimal& a, const typed_decimal& b) {
    const int sign_a = a.digits == 0 ? 0 : a.negative ? -1 : 1;
    const int sign_b = b.digits == 0 ? 0 : b.negative ? -1 : 1;
    if (sign_a != sign_b || sign_a == 0)
        return sign_a - sign_b;
    // Same sign: compare magnitudes as digit strings brought to one exponent.
    std::string x = std::to_string(a.digits), y = std::to_string(b.digits);
    // Digit count plus exponent places the leading digit, so a larger sum means a larger
    // magnitude. Neither number is zero here, so neither string starts with 0.
    const long top_x = static_cast<long>(x.size()) + a.exponent,
               top_y = static_cast<long>(y.size()) + b.exponent;
    int magnitude = top_x < top_y ? -1 : top_x > top_y ? 1 : 0;
    if (magnitude == 0) {
        // With leading digits aligned, zeros on the right make the lengths equal, and text order
        // becomes numeric order. For 25e1 and 250e0 both tops are 3, "25" becomes "250", and they
        // compare equal.
        const std::size_t width = std::max(x.size(), y.size());
        x.append(width - x.size(), '0');
        y.append(width - y.size(), '0');
        magnitude = x < y ? -1 : x > y ? 1 : 0;
    }
    // Among negative numbers the larger magnitude is the smaller value, hence the sign.
    return sign_a * magnitude;
}
