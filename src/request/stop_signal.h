// Ctrl+C (SIGINT) asks a command-line run to stop: it ends after its last whole report, or with the
// best answer found so far. The handler only notes the request; the run asks for it as it works.
// A second Ctrl+C ends the program at once, for when it waits on input that does not come.
#pragma once

// The exit status of a run that stopped on Ctrl+C, as a shell reports a program ended by SIGINT.
const int STOPPED_EXIT_STATUS = 130;

// Call once, before the run.
void catch_stop_signal();

// Whether Ctrl+C was pressed since catch_stop_signal.
bool stop_signal_caught();
