#include "resistance_text.h"

#include <string>
#include <string_view>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The power of ten a multiplier letter stands for, or -1 for any other character.
int multiplier_exponent(char c) {
    switch (c) {
    case 'R':
    case 'r':
        return 0;
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    default:
        return -1;
    }
}

const char* take_digits(const char* p, std::string& digits) {
    while (is_digit(*p))
        digits.push_back(*p++);
    return p;
}

} // namespace

resistance_scan scan_resistance(const char* word, std::int64_t& milliohms) {
    std::string whole, fraction;
    int exponent = 0;
    const char* p = take_digits(word, whole);
    if (*p == '.' || *p == ',') {
        p = take_digits(p + 1, fraction);
        if (fraction.empty())
            return resistance_scan::not_a_resistance;
        if (*p && (exponent = multiplier_exponent(*p++)) < 0)
            return resistance_scan::not_a_resistance;
    } else if (*p) {
        if ((exponent = multiplier_exponent(*p++)) < 0)
            return resistance_scan::not_a_resistance;
        p = take_digits(p, fraction); // 4k7: the multiplier stands for the decimal point
        if (whole.empty() && fraction.empty())
            return resistance_scan::not_a_resistance;
    } else if (whole.empty()) {
        return resistance_scan::not_a_resistance;
    }
    if (*p)
        return resistance_scan::not_a_resistance;

    // Exactly: the value is whole.fraction * 10^exponent; in milliohms the point moves three further.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    const int MILLIOHM_PLACES = 3;
    const std::size_t places = static_cast<std::size_t>(exponent + MILLIOHM_PLACES);
    if (fraction.size() > places)
        return resistance_scan::finer_than_a_milliohm;
    std::string digits = whole + fraction + std::string(places - fraction.size(), '0');
    digits.erase(0, digits.find_first_not_of('0'));
    const std::size_t SATURATED_DIGITS = 18; // RESISTANCE_MILLIOHMS_SATURATED has 18
    if (digits.size() >= SATURATED_DIGITS) {
        milliohms = RESISTANCE_MILLIOHMS_SATURATED;
        return resistance_scan::ok;
    }
    milliohms = digits.empty() ? 0 : std::stoll(digits);
    return resistance_scan::ok;
}

bool is_plain_number(const char* begin, const char* end) {
    const char* p = begin;
    while (p != end && is_digit(*p))
        p++;
    bool any_digit = p != begin;
    if (p != end && (*p == '.' || *p == ',')) {
        const char* fraction = ++p;
        while (p != end && is_digit(*p))
            p++;
        any_digit = any_digit || p != fraction;
    }
    return any_digit && p == end;
}

lone_unit lone_unit_of(const char* begin, const char* end) {
    // Ω is written as the Greek capital omega (CE A9) or as the ohm sign (E2 84 A6).
    // Views of the words, their lengths known before any line is read: every word of a parts file
    // is held against this list.
    static constexpr struct {
        std::string_view word;
        lone_unit unit;
    } units[] = {
        {"ohm", lone_unit::ohms},
        {"ohms", lone_unit::ohms},
        {"Ohm", lone_unit::ohms},
        {"Ohms", lone_unit::ohms},
        {"R", lone_unit::ohms},
        {"r", lone_unit::ohms},
        {"\xCE\xA9", lone_unit::ohms},
        {"\xE2\x84\xA6", lone_unit::ohms},
        {"k", lone_unit::multiplier},
        {"K", lone_unit::multiplier},
        {"M", lone_unit::multiplier},
        {"k\xCE\xA9", lone_unit::multiplier},
        {"K\xCE\xA9", lone_unit::multiplier},
        {"M\xCE\xA9", lone_unit::multiplier},
        {"k\xE2\x84\xA6", lone_unit::multiplier},
        {"M\xE2\x84\xA6", lone_unit::multiplier},
        {"kohm", lone_unit::multiplier},
        {"kohms", lone_unit::multiplier},
    };
    const std::string_view word(begin, static_cast<std::size_t>(end - begin));
    for (const auto& u : units)
        if (u.word == word)
            return u.unit;
    return lone_unit::none;
}
