// A target as a person types it: a resistance word naming a whole number of ohms, read the same by
// the window's Target Value, the command line and imports, so that the three can never differ.
#pragma once

#include <cstddef>
#include <string>

const long TARGET_OHMS_MIN = 1;
const long TARGET_OHMS_MAX = 10999999;

enum class target_check {
    ok,
    not_a_resistance, // outside the resistance grammar: a sign, an exponent, text glued to it
    not_whole_ohms,   // 4R7, 1.5
    out_of_range,     // 0, 11M
};

// Checks one word; on ok, ohms holds its value.
target_check check_target_word(const char* word, long& ohms);

// The longest prefix of text of at most max_bytes bytes that ends between two UTF-8 characters.
std::string cut_between_characters(const std::string& text, std::size_t max_bytes);

// Target Value's text read as a lookup: a resistance word, then optionally a label word.
struct typed_target {
    long ohms;
    std::string label;
};

// Reads Target Value's text: blanks around it are ignored, the first word is the target and the
// next word (up to label_max bytes) its label. Returns an empty string when target holds the
// lookup, or else the log line that refuses the text ("!Target Value: empty.", ...).
std::string read_target_value(const char* text, std::size_t label_max, typed_target& target);
