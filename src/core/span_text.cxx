#include "span_text.h"

#include "resistance_text.h"

#include <cstddef>

const char SPAN_RULE[] = "not from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms (as 0.1-10M)";

namespace {

// The ends a span may have, as powers of ten of an ohm, with their shortest words.
const struct {
    int power;
    const char* word;
} LOWER_ENDS[] = {{-1, "0.1"}, {0, "1"}, {1, "10"}, {2, "100"}, {3, "1k"}},
  UPPER_ENDS[] = {{5, "100k"}, {6, "1M"}, {7, "10M"}};

// The power of ten of an ohm, from 0.1 to 10M, that a resistance word names (0.1, .1, 0R1, R1, 1k,
// 1M0), read by the one grammar of resistance words.
bool read_power_of_ten(const std::string& word, int* power) {
    std::int64_t milliohms = 0;
    if (word.find('\0') != std::string::npos ||
        scan_resistance(word.c_str(), milliohms) != resistance_scan::ok)
        return false;
    std::int64_t ten_to_the = 100; // 0.1 ohm
    for (int p = -1; p <= 7; p++, ten_to_the *= 10)
        if (milliohms == ten_to_the) {
            *power = p;
            return true;
        }
    return false;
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
