// A run of a command-line program once its command line is read: the set held, the request run with
// each report written to standard output as it is made (nothing is kept from one target to the next,
// so a file of millions of targets streams), and whatever stopped it said on standard error. On a
// terminal, long work shows a progress line on standard error (none when quiet); Ctrl+C ends the
// run after its last whole report.
#pragma once

#include "progress_line.h"
#include "request.h"
#include "run_watch.h"

#include <string>

// Draws the progress line in the program's words and hears Ctrl+C.
class command_watch : public run_watch {
public:
    // text_of: the line for the progress so far; "" for none yet.
    command_watch(bool quiet, std::string (*text_of)(const run_progress&)) : line(quiet), text_of_(text_of) {}
    bool progress(const run_progress& now) override;
    progress_line line;

private:
    std::string (*text_of_)(const run_progress&);
};

// Returns the program's exit status: 0, or 1 when a file was refused or could not be read, no
// target was read, or a report would list too many networks (the reports before it stay written),
// or STOPPED_EXIT_STATUS after Ctrl+C.
int run_command(const request& r, command_watch& watch);
