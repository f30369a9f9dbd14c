// The simplest ways to make a value: for one, two, three and four members of a set, the closest
// networks of every form of both connections with no idle part (idle_parts.h), wherever they lie.
#pragma once

#include "exact_decimal.h"
#include "exact_value.h"
#include "search_progress.h"

#include <vector>

const int BEST_BLOCKS = 4;
const int BEST_DEFAULT_LIMIT = 3;

struct best_network {
    int members;    // 1 to 4
    int form;       // within its block: 0 for one member; series 0 and parallel 1 for two; the
                    // network_form or network4_form for three and four
    milliohms r[4]; // R1 to R4, those past `members` 0
    exact_value value;
    bool within; // within the tolerance
};

// The form as reports write it: "R1", "R1+R2", "R1|R2", then the forms of three and four.
const char* best_form_text(const best_network& net);

// block[b]: the closest `limit` networks of b + 1 members (fewer where the set has fewer), closest
// first by |c - target|, then c, then form (series forms first), then members ascending. Members
// ascending, all different, as the searches of three and four take them.
// A watcher, if given, hears how far the search has come and may stop it.
struct best_blocks {
    std::vector<best_network> block[BEST_BLOCKS];
    bool stopped = false; // the watcher asked to stop: the blocks are not whole
};
best_blocks find_best(const milliohms* members, int count, milliohms target,
                      const typed_decimal& tolerance_percent, int limit, search_progress* progress = nullptr);
