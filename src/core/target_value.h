// A target as a person types it: a resistance word naming a whole number of milliohms, read the same
// by the window's Target Value, the command line and imports, so that they can never differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The one place that says which targets can be looked up: 0.001 ohm to 100 Mohm.
const std::int64_t TARGET_MILLIOHMS_MIN = 1;
const std::int64_t TARGET_MILLIOHMS_MAX = INT64_C(100000000000);

enum class target_check {
    ok,
    not_a_resistance,      // outside the resistance grammar: a sign, an exponent, text glued to it
    finer_than_a_milliohm, // 0.0005
    out_of_range,          // 0, 200M
};

// Checks one word; on ok, milliohms holds its value.
target_check check_target_word(const char* word, std::int64_t& milliohms);

// The rule a check other than ok says was broken: "not a resistance", "finer than a milliohm",
// "outside 0.001 to 100000000 ohms".
const char* target_rule(target_check check);

// The longest prefix of text of at most max_bytes bytes that ends between two UTF-8 characters.
std::string cut_between_characters(const std::string& text, std::size_t max_bytes);

// Text as one short line shows it: cut between characters, control bytes as '?'.
std::string printable_cut(const std::string& text, std::size_t max_bytes);

// A target text read as a lookup.
struct typed_target {
    std::int64_t milliohms;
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
