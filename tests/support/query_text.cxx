/*
 * Turns the texts and numbers of test tables into queries. query_from_text reads its text twice,
 * through scan_target for the number and scan_label for the word, while doubles are printed as
 * decimal text and read back by read_number or read_divider_fields.
 */
#include "query_text.h"

#include "divider_fields.h"
#include "number_text.h"
#include "target_text.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

const char* skip_blanks(const char* p) {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        p++;
    return p;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A table's number literal as written there: see written_decimal.
std::string written_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

} // namespace

void scan_label(const char* text, char* label, std::size_t max_length) {
    number_and_word scanned;
    std::size_t length = 0;
    if (scan_number_and_word(text, scanned)) {
        // A longer word is cut: with max_length 3, "R1234" becomes "R12".
        length = scanned.word_length < max_length ? scanned.word_length : max_length;
        std::memcpy(label, scanned.word_begin, length);
    }
    label[length] = '\0';
}

// Reading stops at the first character that is not a digit, so "4k7" gives 4, and a text without
// leading digits gives 0.
int scan_target(const char* text) {
    const char* p = skip_blanks(text);
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        p++;
    // The negative side reaches one further, 2147483648 against 2147483647. INT_MIN is widened
    // first because negating it as an int would overflow.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    for (; is_digit(*p); p++) {
        magnitude = magnitude * 10 + (*p - '0');
        // Clamping after each digit keeps the next multiplication by 10 well inside 64 bits:
        // "99999999999" ends as 2147483647.
        if (magnitude > limit)
            magnitude = limit; // saturate, and keep reading digits
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

typed_decimal written_decimal(double value) {
    typed_decimal typed = {std::signbit(value), std::isinf(value), std::isnan(value), 0, 0};
    // The flags were taken from the double itself, so infinities and not-a-number never need to be
    // read back from text.
    if (!std::isfinite(value))
        return typed;
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string error;
    read_number(text, &typed, &error);
    return typed;
}

bool divider_query_of(double vin, double vout, double tolerance_percent, const char* total_min,
                      const char* total_max, double part_tolerance_percent, divider_query* query) {
    const divider_texts names = {"Vin", "Vout", "Tolerance%", "Total min", "Total max", "Part tolerance%"};
    return read_divider_fields({written_text(vin), written_text(vout), written_text(tolerance_percent),
                                total_min, total_max, written_text(part_tolerance_percent)},
                               names, query, nullptr);
}

lookup_query query_from_text(const char* target_text, double tolerance_percent, double voltage, bool series) {
    char label[LABEL_MAX + 1];
    scan_label(target_text, label, LABEL_MAX);
    return lookup_query(static_cast<milliohms>(scan_target(target_text)) * MILLIOHMS_PER_OHM, label,
                        written_decimal(tolerance_percent), written_decimal(voltage), series);
}
