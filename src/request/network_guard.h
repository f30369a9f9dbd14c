// A three- or four-resistor report keeps the networks it lists in memory until it is written: with
// no limit and a wide tolerance in a large set that could be billions. A report that would list more
// than NETWORKS_LISTED_MAX is refused before it starts (each network takes about 20 bytes).
#pragma once

#include "lookup_query.h"
#include "search_progress.h"

#include <cstdint>
#include <string>
#include <vector>

const long long NETWORKS_LISTED_MAX = 1000000;

// Whether a report listing at most limit networks (0: all) must count them first.
bool networks_counted_first(int limit);

// Whether the report of query over networks of `resistors` (3 or 4) members, listing at most
// limit networks (0: all), fits; if not, error says how many lie within tolerance
// ("target 1000: 53640583 networks lie within tolerance; a report lists at most 1000000"). A watcher,
// if given, hears how far the count has come; a count it stopped is taken to fit.
bool networks_listed_fit(const std::vector<std::int64_t>& members, int resistors, const lookup_query& query,
                         int limit, std::string* error, search_progress* progress = nullptr);
