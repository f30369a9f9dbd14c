/*
 * Checks option texts and words their refusals. The readers return an empty string on success, or
 * a phrase such as "is not a whole number from 0 to 2147483647" that refusal places after the
 * option and its value. target_refusal does the same for targets.
 */
#include "option_rules.h"

#include "number_text.h"
#include "resistance_text.h"
#include "span_text.h"

#include <climits>
#include <cstdlib>

std::string finite_number(const std::string& text, typed_decimal& value) {
    // Read into a local first, so that value is unchanged when the text is refused.
    typed_decimal read;
    std::string rule;
    if (!read_number(text, &read, &rule))
        return as_broken(rule);
    value = read;
    return "";
}

std::string number_at_least_0(const std::string& text, typed_decimal& value) {
    typed_decimal read;
    std::string rule;
    if (!read_number_at_least_0(text, &read, &rule))
        return as_broken(rule);
    value = read;
    return "";
}

std::string whole_count(const std::string& text, int& value) {
    const std::string rule = "is not a whole number from 0 to " + std::to_string(INT_MAX);
    // Ten characters are enough for INT_MAX and cannot overflow a long long, so the range test
    // below sees the true number. Signs, spaces and text longer than ten digits are refused,
    // leading zeros included.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return rule;
    const long long read = std::strtoll(text.c_str(), nullptr, 10);
    if (read > INT_MAX)
        return rule;
    value = static_cast<int>(read);
    return "";
}

bool read_whole_number_from_1(const std::string& text, int most, int* value, std::string* rule) {
    int read = 0;
    // Here 0 is refused although whole_count accepts it; value is then left alone.
    if (!whole_count(text, read).empty() || read < 1 || read > most) {
        *rule = "not a whole number from 1 to " + std::to_string(most);
        return false;
    }
    *value = read;
    return true;
}

std::string decades_span(const std::string& text, value_span& span) {
    std::string rule;
    return read_span(text, &span, &rule) ? "" : as_broken(rule);
}

std::string as_broken(const std::string& rule) {
    // Most rules read on after "is"; the one for a separated unit does not, and gets its own
    // wording.
    return rule == UNIT_APART ? "has its unit apart from its value" : "is " + rule;
}

std::string refusal(const std::string& option, const std::string& value, const std::string& rule) {
    return option + " " + (value.empty() ? "''" : value) + " " + rule;
}

std::string target_refusal(const std::string& text, const text_refusal& refused) {
    const std::string& word = refused.words;
    // Tested first, and quotes the whole text; the other refusals quote the words the reader
    // picked out.
    if (refused.rule == TARGET_EMPTY)
        return "target '" + text + "' is empty";
    if (refused.rule == target_rule(target_check::not_a_resistance))
        return "target '" + word + "' is not a resistance (write it as 4700, 4k7, 4.7k or 2M2)";
    if (refused.rule == target_rule(target_check::finer_than_a_milliohm))
        return "target '" + word + "' is finer than a milliohm";
    if (refused.rule == target_rule(target_check::out_of_range))
        return "target '" + word + "' is outside 0.001 to 100000000 ohms";
    return "target '" + word + "' " + as_broken(refused.rule);
}
