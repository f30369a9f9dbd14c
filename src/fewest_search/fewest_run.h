// A request for the fewest values run over its held set: the values on the board and the targets
// read (words, a list as File / Import reads it, or a bill of materials), the search, and its report
// into the sink, text or CSV (a text report hands the sink its CSV rows too). What run() hands a
// fewest request to, once a program provides it.
#pragma once

#include "run.h"

// The whole run keeps within r.seconds of its start. Stopped by the watch, it still writes the best
// answer found, with the time it took, and fails with run_failure::stopped.
bool run_fewest(const request& r, held_set& set, report_sink& sink, run_result* result, std::string* error,
                run_watch* watch);
