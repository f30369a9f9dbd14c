// The window's lookups, imports and divider queries run on a worker thread, so that the window
// keeps answering while they work. Their reports reach the log whole, on the toolkit's thread, as
// each is finished; a stopped run's report in hand never reaches it.
#pragma once

#include "lookup_action.h"

#include <chrono>

// Runs r over set on a worker thread, then `then` on the toolkit's thread; a run known to end at
// once (quick_run.h) runs on the toolkit's thread straight away. A run that ends within
// the foreground limit is over, its reports in the log, when this returns, and the window shows
// nothing new; a longer one goes on while the event loop runs, as the work in hand
// (work_in_hand.h), which Stop and Escape end.
void run_in_background(const request& r, held_set set, run_ending then);

// How long a run holds the window before it goes on in the background: short enough that the
// window still answers within 50 ms, long enough that most lookups never leave it. The
// in-process tests that read the log as soon as a lookup returns set it beyond their longest.
const std::chrono::milliseconds FOREGROUND_LIMIT(30);
void set_foreground_limit(std::chrono::milliseconds limit);
