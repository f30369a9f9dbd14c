// One search for the fewest values, from the request to the report on standard output.
#pragma once

#include "fewest_command_line.h"

#include <chrono>

// Returns the exit status: 0 with a report written, 1 for a file that cannot be read or no targets.
// The whole run keeps within request.seconds of started.
int run_fewest(const fewest_request& request, std::chrono::steady_clock::time_point started);
