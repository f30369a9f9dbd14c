// The divider command of rescombo-cli: one report, or its CSV rows, for the set in force.
#pragma once

#include "command_line.h"

// Returns the program's exit status.
int run_divider(const lookup_request& request);
