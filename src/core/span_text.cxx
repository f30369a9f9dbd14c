#include "span_text.h"

#include <cstddef>

const char SPAN_RULE[] = "not from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms (as 0.1-10M)";

namespace {

// The ends a span may have, as powers of ten of an ohm, with their shortest words.
const struct {
    int power;
    const char* word;
} LOWER_ENDS[] = {{-1, "0.1"}, {0, "1"}, {1, "10"}, {2, "100"}, {3, "1k"}},
  UPPER_ENDS[] = {{5, "100k"}, {6, "1M"}, {7, "10M"}};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The power of ten a multiplier stands for, or -1. Lower-case m is none: milli to some, mega to
// others.
int multiplier_power(char c) {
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

// Reads one resistance word, whole (digits, a point or a comma and digits, a multiplier after the
// digits or in place of the point: 0.1, .1, 0R1, R1, 1k, 1M0), when it names a power of ten of an
// ohm from 0.1 to 10M.
bool read_power_of_ten(const std::string& word, int* power) {
    std::string digits;
    std::size_t at = 0;
    while (at < word.size() && is_digit(word[at]))
        digits.push_back(word[at++]);
    long exponent = 0;
    std::size_t fraction = 0;
    if (at < word.size() && (word[at] == '.' || word[at] == ',')) {
        for (at++; at < word.size() && is_digit(word[at]); at++, fraction++)
            digits.push_back(word[at]);
        if (fraction == 0)
            return false;
        if (at < word.size() && (exponent = multiplier_power(word[at++])) < 0)
            return false;
    } else if (at < word.size()) {
        // Only R stands before the digits, as in R47; k1 is no one's way of writing 100.
        if ((exponent = multiplier_power(word[at++])) < 0 || (digits.empty() && exponent != 0))
            return false;
        for (; at < word.size() && is_digit(word[at]); at++, fraction++)
            digits.push_back(word[at]);
    }
    if (at != word.size() || digits.empty())
        return false;
    exponent -= static_cast<long>(fraction);
    digits.erase(0, digits.find_first_not_of('0'));
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        exponent++;
    }
    if (digits != "1" || exponent < -1 || exponent > 7)
        return false;
    *power = static_cast<int>(exponent);
    return true;
}

template <typename Ends> bool is_end(const Ends& ends, int power) {
    for (const auto& end : ends)
        if (end.power == power)
            return true;
    return false;
}

template <typename Ends> const char* word_of(const Ends& ends, int power) {
    for (const auto& end : ends)
        if (end.power == power)
            return end.word;
    return "?";
}

} // namespace

bool read_span(const std::string& text, value_span* span, std::string* error) {
    const std::size_t dash = text.find('-');
    int lower = 0, upper = 0;
    if (dash == std::string::npos || !read_power_of_ten(text.substr(0, dash), &lower) ||
        !read_power_of_ten(text.substr(dash + 1), &upper) || !is_end(LOWER_ENDS, lower) ||
        !is_end(UPPER_ENDS, upper)) {
        if (error)
            *error = SPAN_RULE;
        return false;
    }
    *span = {lower, upper};
    return true;
}

std::string span_text(value_span span) {
    return std::string(word_of(LOWER_ENDS, span.lower_power)) + "-" + word_of(UPPER_ENDS, span.upper_power);
}

std::vector<value_span> offered_spans() {
    std::vector<value_span> spans;
    for (const auto& lower : LOWER_ENDS)
        for (const auto& upper : UPPER_ENDS)
            spans.push_back({lower.power, upper.power});
    return spans;
}
