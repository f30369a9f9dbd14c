/*
 * Turns a typed text into a target in milliohms and a label, or into the rule it broke and the
 * words that broke it. read_target_text splits the text at white space, settles a unit standing
 * apart, and hands the first word to check_target_word, which adds the range to the resistance
 * grammar. Results are stored only after every check has passed. The two cutting functions shorten
 * text without splitting a UTF-8 character.
 */
#include "target_value.h"

#include "resistance_text.h"

#include <cstdint>

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

const char* skip_space(const char* p) {
    while (is_space(*p))
        p++;
    return p;
}

// At the end of the text it returns p itself, so a missing word comes out empty.
const char* word_end(const char* p) {
    while (*p && !is_space(*p))
        p++;
    return p;
}

// The result is false in every case, so a caller can refuse in one return statement; error may be
// null.
bool refuse(text_refusal* error, const char* rule, const std::string& words) {
    if (error)
        *error = {rule, words};
    return false;
}

} // namespace

target_check check_target_word(const char* word, std::int64_t& milliohms) {
    std::int64_t value = 0;
    switch (scan_resistance(word, value)) {
    case resistance_scan::not_a_resistance:
        return target_check::not_a_resistance;
    case resistance_scan::finer_than_a_milliohm:
        return target_check::finer_than_a_milliohm;
    case resistance_scan::ok:
        break;
    }
    // A number too long to hold arrives as RESISTANCE_MILLIOHMS_SATURATED, far above the maximum,
    // and is refused here too.
    if (value < TARGET_MILLIOHMS_MIN || value > TARGET_MILLIOHMS_MAX)
        return target_check::out_of_range;
    milliohms = value;
    return target_check::ok;
}

const char* target_rule(target_check check) {
    switch (check) {
    case target_check::not_a_resistance:
        return "not a resistance";
    case target_check::finer_than_a_milliohm:
        return "finer than a milliohm";
    case target_check::out_of_range:
        return "outside 0.001 to 100000000 ohms";
    case target_check::ok:
        break;
    }
    return "";
}

std::string cut_between_characters(const std::string& text, std::size_t max_bytes) {
    if (text.size() <= max_bytes)
        return text;
    std::size_t length = max_bytes;
    // text[length] is the first byte left out; while it continues a character, the cut moves back.
    // "aΩ" is 61 CE A9: with max_bytes 2 the cut moves from A9 to CE and leaves "a".
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) // UTF-8 10xxxxxx
        length--;
    return text.substr(0, length);
}

std::string printable_cut(const std::string& text, std::size_t max_bytes) {
    std::string shown = cut_between_characters(text, max_bytes);
    // One byte replaces one byte, so the length limit still holds. The unsigned cast keeps the
    // bytes of UTF-8 characters, 80 and up, from counting as below 20.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return shown;
}

bool read_target_text(const char* text, std::size_t label_max, typed_target* target, text_refusal* error) {
    const char* word_begin = skip_space(text);
    if (!*word_begin)
        return refuse(error, TARGET_EMPTY, "");
    const char* word_stop = word_end(word_begin);
    const std::string word(word_begin, word_stop);
    const char* label_begin = skip_space(word_stop);
    const char* label_stop = word_end(label_begin);
    // A lone unit is judged before the number: "2.2 kΩ" is refused for its unit, not as 2.2 ohms.
    if (is_plain_number(word_begin, word_stop)) {
        // Only a plain number gets here: in "4k7 k" the k is a label. Without a second word the
        // unit is none and the label stays empty.
        switch (lone_unit_of(label_begin, label_stop)) {
        case lone_unit::multiplier:
            return refuse(error, UNIT_APART, word + " " + std::string(label_begin, label_stop));
        case lone_unit::ohms:
            // The unit gives up its place to the next word: "470 ohm R5" gets the label R5.
            label_begin = skip_space(label_stop);
            label_stop = word_end(label_begin);
            break;
        case lone_unit::none:
            break;
        }
    }
    std::int64_t milliohms = 0;
    const target_check check = check_target_word(word.c_str(), milliohms);
    if (check != target_check::ok)
        return refuse(error, target_rule(check), word);
    *target = {milliohms, cut_between_characters(std::string(label_begin, label_stop), label_max)};
    return true;
}
