// A run of rescombo-cli once its command line is read: the set held, the request run with each
// report written to standard output as it is made (nothing is kept from one target to the next, so
// a file of millions of targets streams), and whatever stopped it said on standard error. On a
// terminal, long work shows a progress line on standard error (none when quiet); Ctrl+C ends the
// run after its last whole report.
#pragma once

#include "request.h"

// Returns the program's exit status: 0, or 1 when the parts file or the import file was refused or
// could not be read, or a report would list too many networks (the reports before it stay written),
// or STOPPED_EXIT_STATUS after Ctrl+C.
int run_command(const request& r, bool quiet);
