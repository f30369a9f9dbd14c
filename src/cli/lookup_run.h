// The lookups of one run of rescombo-cli, each report written to standard output as it is made:
// nothing is kept from one target to the next, so a file of millions of targets streams.
#pragma once

#include "command_line.h"

// Returns the program's exit status: 0, or 1 when the import file could not be opened or read
// (the reports of the targets read before stay written).
int run_lookups(const lookup_request& request);
