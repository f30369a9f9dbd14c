#include "target_value.h"

#include "resistance_text.h"

#include <cstdint>

namespace {

// The refused word is shown up to this many bytes, so that a pasted paragraph stays one short line.
const std::size_t SHOWN_WORD_MAX = 20;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

const char* skip_space(const char* p) {
    while (is_space(*p))
        p++;
    return p;
}

const char* word_end(const char* p) {
    while (*p && !is_space(*p))
        p++;
    return p;
}

// The word as typed, cut; a control byte (pasted in) shows as '?' so that the line stays one line.
std::string refusal(const char* reason, const std::string& word) {
    std::string shown = cut_between_characters(word, SHOWN_WORD_MAX);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return std::string("!Target Value: ") + reason + ": " + shown;
}

} // namespace

target_check check_target_word(const char* word, long& ohms) {
    std::int64_t tenths = 0;
    switch (scan_resistance(word, tenths)) {
    case resistance_scan::not_a_resistance:
        return target_check::not_a_resistance;
    case resistance_scan::finer_than_a_tenth:
        return target_check::not_whole_ohms;
    case resistance_scan::ok:
        break;
    }
    if (tenths % 10 != 0)
        return target_check::not_whole_ohms;
    if (tenths < TARGET_OHMS_MIN * 10 || tenths > TARGET_OHMS_MAX * 10)
        return target_check::out_of_range;
    ohms = static_cast<long>(tenths / 10);
    return target_check::ok;
}

std::string cut_between_characters(const std::string& text, std::size_t max_bytes) {
    if (text.size() <= max_bytes)
        return text;
    std::size_t length = max_bytes;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) // UTF-8 10xxxxxx
        length--;
    return text.substr(0, length);
}

std::string read_target_value(const char* text, std::size_t label_max, typed_target& target) {
    const char* word_begin = skip_space(text);
    if (!*word_begin)
        return "!Target Value: empty.";
    const std::string word(word_begin, word_end(word_begin));
    long ohms = 0;
    switch (check_target_word(word.c_str(), ohms)) {
    case target_check::not_a_resistance:
        return refusal("not a resistance", word);
    case target_check::not_whole_ohms:
        return refusal("not whole ohms", word);
    case target_check::out_of_range:
        return refusal("outside 1 to 10999999 ohms", word);
    case target_check::ok:
        break;
    }
    const char* label_begin = skip_space(word_begin + word.size());
    const std::string label(label_begin, word_end(label_begin));
    target = {ohms, label.substr(0, label_max)};
    return "";
}
