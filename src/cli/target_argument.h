// A target given on the command line: a resistance word that names a whole number of ohms in the
// range a lookup serves.
#pragma once

#include <string>

const long TARGET_OHMS_MIN = 1;
const long TARGET_OHMS_MAX = 10999999;

enum class target_check {
    ok,
    not_a_resistance, // outside the resistance grammar
    not_whole_ohms,   // 4R7, 1.5
    out_of_range,     // 0, 11M
};

// Checks one word; on ok, ohms holds its value.
target_check check_target_argument(const char* word, long& ohms);

// The Target Value text the report reads for a checked target: its ohms in decimal ("4700").
std::string target_text_of(long ohms);

// Why a word was refused, for a usage error.
std::string target_refusal(const std::string& word, target_check check);
