// The set a run of rescombo-cli combines: a preferred-value series, or the values of a parts file.
#pragma once

#include "command_line.h"

// Makes the request's set the set in force. A parts file that is refused is named with its
// reason on standard error, and false is returned with nothing written to standard output.
bool use_requested_set(const lookup_request& request);
