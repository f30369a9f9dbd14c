// The targets of a file, read as File / Import reads them, with what was skipped. A target line may
// carry its own tolerance as a third word ending in %: "4k7 R9 0,5%".
#pragma once

#include "exact_decimal.h"
#include "import_file.h"

#include <cstdio>
#include <string>
#include <vector>

struct listed_target {
    std::string label;
    std::int64_t milliohms;
    bool own_tolerance;                  // whether the line gave a tolerance of its own
    typed_decimal own_tolerance_percent; // when it did
};

struct target_list {
    std::vector<listed_target> targets;
    import_summary summary;
};

// Returns 0, or the errno value of a failed read.
int read_target_list(std::FILE* file, target_list& list);

// A tolerance word: digits with one point or comma, then %. Returns false for anything else.
bool read_tolerance_word(const std::string& word, typed_decimal& percent);
