// The program's main window and log, built as start-up builds them, for in-process tests.
#pragma once

// Builds the windows, binds central_log to the log browser and, when show is set, shows
// the main window and waits until it is drawn. Call once per test program run.
void build_program_windows(bool show = true);

// Runs the toolkit's event loop until nothing is pending.
void settle();
