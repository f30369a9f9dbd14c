// Which runs are known to end at once, so that a front end may run them where it stands rather
// than hand them to a worker: starting a thread costs more than such a lookup does.
#pragma once

#include "request.h"
#include "set_holding.h"

// The most pairs a lookup may list and still count as ending at once: a few milliseconds of report.
const int QUICK_PAIRS_MAX = 2000;

// True for one pair lookup over a set whose table is built for the lookup's connection, with at
// most QUICK_PAIRS_MAX pairs within its window.
bool ends_at_once(const request& r, const held_set& set);

// The most members a set may hold for its pair table to count as built at once: E24+E96 over the
// usual span (571 members, 163,306 pairs) builds in about 10 ms, and 30 ms in the web page.
const int QUICK_TABLE_MEMBERS_MAX = 600;

// As ends_at_once, for a front end that may hold no table yet: builds first the pair table of r's
// connection when r is one pair lookup over a set of at most QUICK_TABLE_MEMBERS_MAX members.
bool ends_at_once_building(const request& r, held_set& set);
