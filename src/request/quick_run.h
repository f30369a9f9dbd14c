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
