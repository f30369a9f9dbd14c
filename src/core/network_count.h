// How many networks of three or four resistors lie within a lookup's window, counted without
// listing them: what a front end asks before a report that would list more than memory should hold.
#pragma once

#include "exact_value.h"
#include "lookup_query.h"
#include "search_progress.h"

#include <cstdint>

// The members ascending, in milliohms; resistors is 3 or 4. -1 when the watcher, if given, asked to
// stop.
std::int64_t networks_within(const milliohms* members, int count, int resistors, const lookup_query& query,
                             search_progress* progress = nullptr);
