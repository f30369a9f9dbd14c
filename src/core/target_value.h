// A target as a person types it: a resistance word naming a whole number of ohms, read the same by
// the window's Target Value, the command line and imports, so that they can never differ.
#pragma once

#include <cstddef>
#include <string>

// The one place that says which targets can be looked up.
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

// The rule a check other than ok says was broken: "not a resistance", "not whole ohms",
// "outside 1 to 10999999 ohms".
const char* target_rule(target_check check);

// The longest prefix of text of at most max_bytes bytes that ends between two UTF-8 characters.
std::string cut_between_characters(const std::string& text, std::size_t max_bytes);

// Text as one short line shows it: cut between characters, control bytes as '?'.
std::string printable_cut(const std::string& text, std::size_t max_bytes);

// A target text read as a lookup.
struct typed_target {
    long ohms;
    std::string label;
};

// Why a text was refused: the rule broken and the words, as typed, that broke it.
struct text_refusal {
    std::string rule;  // TARGET_EMPTY, a target_rule, UNIT_APART
    std::string words; // "4k7x", "47 k"; empty for TARGET_EMPTY
};

const char TARGET_EMPTY[] = "empty";

// Reads a target text: blanks around it are ignored; the first word is the target; a lone unit of
// ohms after it ("470 ohm") is passed over, a lone multiplier ("47 k") refuses the text; the next
// word (up to label_max bytes, cut between characters) is the label. On failure target is left as
// it was.
bool read_target_text(const char* text, std::size_t label_max, typed_target* target, text_refusal* error);
