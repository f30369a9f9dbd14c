// The lookups of one run of rescombo-cli, each report written to standard output as it is made:
// nothing is kept from one target to the next, so a file of millions of targets streams.
#pragma once

#include "command_line.h"

// A three- or four-resistor report keeps the networks it lists in memory until it is written: with
// --limit 0 and a wide tolerance in a large set that could be billions. A report that would list
// more than this ends the run instead (each network takes about 20 bytes).
const long long NETWORKS_LISTED_MAX = 1000000;

// Looks up the request's targets in the set in force. Returns the program's exit status: 0, or 1
// when the import file could not be opened or read or a report would list more than
// NETWORKS_LISTED_MAX networks (the reports written before stay written).
int run_lookups(const lookup_request& request);
