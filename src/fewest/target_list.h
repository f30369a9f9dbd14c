// The targets of a file, read as File / Import reads them, with what was skipped.
#pragma once

#include "import_file.h"

#include <cstdio>
#include <string>
#include <vector>

struct listed_target {
    std::string label;
    long ohms;
};

struct target_list {
    std::vector<listed_target> targets;
    import_summary summary;
};

// Returns 0, or the errno value of a failed read.
int read_target_list(std::FILE* file, target_list& list);
