// The targets of a file, read as File / Import reads them, with the lines that gave none.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct listed_target {
    std::string label;
    long ohms;
};

struct target_list {
    std::vector<listed_target> targets;
    std::vector<long> skipped_lines; // line numbers from 1; blank lines are not counted
};

// Returns false when reading failed.
bool read_target_list(std::FILE* file, target_list& list);

// "Import: 12 targets, 3 lines skipped: 2, 7, 9", at most ten line numbers.
std::string import_summary(const target_list& list);
