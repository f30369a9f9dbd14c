/*
 * Turns six typed texts into one divider_query, stopping at the first text that breaks a rule.
 * Voltages and tolerances go through the number readers, while the two totals are split into words
 * here and then scanned to integer milliohms. The rule text a reader leaves behind is paired with
 * the field's name and typed text by the caller. Values gather in locals, so the caller's query is
 * written in a single step after the last check.
 */
#include "divider_fields.h"

#include "number_text.h"
#include "resistance_text.h"

#include <cstdint>

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Returns false so that a caller can set the rule and fail in one return; a null error drops the
// text.
bool refuse(std::string* error, const std::string& rule) {
    if (error)
        *error = rule;
    return false;
}

} // namespace

bool read_total_milliohms(const std::string& text, long long max_ohms, const char* max_shown,
                          long long* milliohms_read, std::string* error) {
    std::size_t begin = 0;
    while (begin < text.size() && is_space(text[begin]))
        begin++;
    std::size_t end = begin;
    while (end < text.size() && !is_space(text[end]))
        end++;
    std::size_t next = end;
    while (next < text.size() && is_space(text[next]))
        next++;
    std::size_t next_end = next;
    while (next_end < text.size() && !is_space(text[next_end]))
        next_end++;
    const char* data = text.c_str();
    // A second word is tolerated only as a unit of ohms that ends the text after a plain number:
    // "10 ohm" goes on with "10", "10 k" gets the unit-apart rule, and "10k ohm" fails because
    // "10k" is not plain.
    if (next != next_end) {
        const lone_unit unit = lone_unit_of(data + next, data + next_end);
        const bool plain = is_plain_number(data + begin, data + end);
        if (plain && unit == lone_unit::multiplier)
            return refuse(error, UNIT_APART);
        std::size_t rest = next_end;
        while (rest < text.size() && is_space(text[rest]))
            rest++;
        if (!plain || unit != lone_unit::ohms || rest != text.size())
            return refuse(error, "not a resistance");
    }
    const std::int64_t PER_OHM = 1000;
    std::int64_t milliohms = 0;
    const std::string word = text.substr(begin, end - begin);
    // The scanner takes a C string and would stop at an embedded NUL, accepting the part before
    // it, so such a word is refused unscanned.
    switch (word.find('\0') == std::string::npos ? scan_resistance(word.c_str(), milliohms)
                                                 : resistance_scan::not_a_resistance) {
    case resistance_scan::not_a_resistance:
        return refuse(error, "not a resistance");
    case resistance_scan::finer_than_a_milliohm:
        return refuse(error, "finer than a milliohm");
    case resistance_scan::ok:
        break;
    }
    if (milliohms < 1)
        return refuse(error, "below 0.001");
    // max_shown is only the wording of max_ohms, so the two must change together. The product is
    // 64-bit: 100M ohms is 10^11 milliohms, past 32 bits.
    if (milliohms > max_ohms * PER_OHM)
        return refuse(error, std::string("above ") + max_shown);
    *milliohms_read = milliohms;
    return true;
}

bool read_divider_fields(const divider_texts& texts, const divider_texts& names, divider_query* query,
                         field_refusal* error) {
    // Captures the error pointer, which may be null; query has no such check and must be valid.
    const auto refuse_field = [error](const std::string& field, const std::string& text,
                                      const std::string& rule) {
        if (error)
            *error = {field, text, rule};
        return false;
    };
    typed_decimal vin, vout, tolerance, part_tolerance;
    std::string rule;
    if (!read_number(texts.vin, &vin, &rule))
        return refuse_field(names.vin, texts.vin, rule);
    if (!read_number(texts.vout, &vout, &rule))
        return refuse_field(names.vout, texts.vout, rule);
    const typed_decimal zero = {false, false, false, 0, 0};
    if (compare_decimals(vout, zero) <= 0)
        return refuse_field(names.vout, texts.vout, "not above 0");
    // With Vout already above 0, this also rules out a zero or negative Vin. Equal voltages are
    // refused.
    if (compare_decimals(vout, vin) >= 0)
        return refuse_field(names.vout, texts.vout, "not below " + names.vin + " " + texts.vin);
    long long total_min = 0, total_max = 0;
    if (!read_total_milliohms(texts.total_min, DIVIDER_TOTAL_MAX_OHMS, "100M", &total_min, &rule))
        return refuse_field(names.total_min, texts.total_min, rule);
    if (!read_total_milliohms(texts.total_max, DIVIDER_TOTAL_MAX_OHMS, "100M", &total_max, &rule))
        return refuse_field(names.total_max, texts.total_max, rule);
    // Equal totals pass, asking for exactly one total.
    if (total_min > total_max)
        return refuse_field(names.total_min, texts.total_min,
                            "above " + names.total_max + " " + texts.total_max);
    if (!read_number_at_least_0(texts.tolerance, &tolerance, &rule))
        return refuse_field(names.tolerance, texts.tolerance, rule);
    if (!read_number_at_least_0(texts.part_tolerance, &part_tolerance, &rule))
        return refuse_field(names.part_tolerance, texts.part_tolerance, rule);
    // Below 100 the factor 1 - p in figures_of stays positive; at 100, p is 1 and the lowest
    // output would come to 0.
    const typed_decimal hundred = {false, false, false, 100, 0};
    if (compare_decimals(part_tolerance, hundred) >= 0)
        return refuse_field(names.part_tolerance, texts.part_tolerance, "not below 100");
    *query = {vin, vout, tolerance, total_min, total_max, part_tolerance};
    return true;
}
