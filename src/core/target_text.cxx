/*
 * Finds where a decimal number and the word after it begin and end, moving one pointer forward
 * through a zero-terminated text. Nothing is converted or copied: the result points into the text,
 * which must outlive it.
 */
#include "target_text.h"

namespace {

// The closing zero is neither space nor digit, so the skipping loops stop at the end of the text.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_space(const char* p) {
    while (is_space(*p))
        p++;
    return p;
}

const char* skip_digits(const char* p) {
    while (is_digit(*p))
        p++;
    return p;
}

// End of the decimal number at p (sign, digits, point, fraction, exponent), or null.
const char* decimal_number_end(const char* p) {
    if (*p == '+' || *p == '-')
        p++;
    const char* integer_end = skip_digits(p);
    bool has_digits = integer_end != p;
    p = integer_end;
    if (*p == '.') {
        const char* fraction_end = skip_digits(p + 1);
        // Digits on either side of the point are enough: "5." and ".5" are numbers, "." is not.
        has_digits = has_digits || fraction_end != p + 1;
        p = fraction_end;
    }
    if (!has_digits)
        return nullptr;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-')
            exponent++;
        // An e belongs to the number only with a digit behind it: "5e3x" splits into 5e3 and x,
        // "5ex" into 5 and ex.
        if (is_digit(*exponent))
            p = skip_digits(exponent);
    }
    return p;
}

} // namespace

bool scan_number_and_word(const char* text, number_and_word& result) {
    const char* number_begin = skip_space(text);
    const char* number_end = decimal_number_end(number_begin);
    if (!number_end)
        return false;
    // The space is optional, so "47k" gives 47 and k.
    const char* word_begin = skip_space(number_end);
    const char* word_end = word_begin;
    while (*word_end && !is_space(*word_end))
        word_end++;
    result = {number_begin, number_end, word_begin, static_cast<std::size_t>(word_end - word_begin)};
    return true;
}
