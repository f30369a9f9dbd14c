// The one search for networks of three and four resistors over a set's pair tables: every network
// of the given forms whose exact value lies within a window, counted; the closest with no idle part
// listed; and when none lies within it, the closest below and above the window with no idle part.
// Or, for the Best report, the closest with no idle part wherever they lie.
#pragma once

#include "exact_decimal.h"
#include "network_shape.h"
#include "pair_tables.h"
#include "search_progress.h"

#include <cstdint>
#include <vector>

struct engine_network {
    int form; // an index into the forms searched
    int r[4]; // member indexes in the form's order (three used for networks of three)
    exact_value value;
};

struct engine_result {
    std::vector<engine_network> closest; // closest first
    std::int64_t total;                  // every network within the window, idle parts or not
    std::vector<engine_network> nearest_outside;
    bool stopped = false; // the watcher asked to stop: what was found is not the whole
};

enum class engine_goal {
    within_window, // count and list what lies within the window; the nearest outside when none
    anywhere,      // list the closest wherever they lie; count nothing
};

// forms: the shapes in the order that breaks ties between equally close networks (all of three
// members or all of four). The closest `limit` (0 all, negative none) by |c - target|, then c, then
// form, then member indexes ascending. A watcher, if given, hears how far the search has come and
// may stop it.
engine_result search_networks(const pair_tables& tables, const network_shape* forms, int form_count,
                              milliohms target, const typed_decimal& tolerance_percent, int limit,
                              engine_goal goal, search_progress* progress = nullptr);
