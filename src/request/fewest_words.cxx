/*
 * Writes a request out as separate argument words, an option and its value each in its own word,
 * so that a path with spaces needs no quoting. Numbers are written from their stored digits and
 * power of ten, not through a double, which keeps them exact.
 */
#include "fewest_words.h"

#include "span_text.h"

namespace {

// Below this power of ten a decimal is written with its exponent, not with a run of zeros.
const int PLAIN_EXPONENT_MIN = -30;

} // namespace

std::string connection_word(const allowed_connections& allowed) {
    // Equal flags, whether both set or both clear, give any.
    if (allowed.series != allowed.parallel)
        return allowed.series ? "series" : "parallel";
    return "any";
}

std::string decimal_word(const typed_decimal& value) {
    const std::string sign = value.negative ? "-" : "";
    std::string digits = std::to_string(value.digits);
    // A positive exponent keeps its e form, since added zeros would read back as more digits.
    if (value.exponent > 0 || value.exponent < PLAIN_EXPONENT_MIN)
        return sign + digits + "e" + std::to_string(value.exponent);
    const std::size_t fraction = static_cast<std::size_t>(-value.exponent);
    if (fraction == 0)
        return sign + digits;
    // Zeros are added until one digit stands before the point: digits 5 with exponent -3 become
    // 0005, then 0.005. Digits 250 with exponent -2 need none and give 2.50.
    if (digits.size() <= fraction)
        digits.insert(0, fraction - digits.size() + 1, '0');
    digits.insert(digits.size() - fraction, ".");
    return sign + digits;
}

std::vector<std::string> fewest_words(const request& r) {
    std::vector<std::string> words = {"fewest",
                                      r.bom ? "--bom" : "--import",
                                      r.bom ? r.bom_path : r.import_path,
                                      "--tolerance",
                                      decimal_word(r.tolerance_percent),
                                      "--connection",
                                      connection_word(r.allowed),
                                      "--seconds",
                                      std::to_string(r.seconds),
                                      r.parts ? "--parts" : "--eseries",
                                      r.parts ? r.parts_path : eseries_name(r.eseries_code)};
    // A span goes only with a series; the shared options refuse --span beside --parts.
    if (!r.parts && r.span != DEFAULT_SPAN) {
        words.push_back("--span");
        words.push_back(span_text(r.span));
    }
    if (r.have) {
        words.push_back("--have");
        words.push_back(r.have_path);
    }
    if (r.value_cost > 0) {
        words.push_back("--value-cost");
        words.push_back(std::to_string(r.value_cost));
    }
    return words;
}
