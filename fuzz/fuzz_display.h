// The program's windows and log on an X server, for the fuzz targets that drive its widgets.
#pragma once

// Puts the program's windows and central_log on a display, as start-up builds them, without
// showing them. The display is the one named by RESCOMBO_FUZZ_DISPLAY (scripts/fuzz provides
// one, so that nothing outlives a crashing fuzzer) or else a private Xvfb for this process.
void start_program_on_display();

// Replaces central_log by a fresh, empty log bound to the same browser, so that every input
// starts from the same state.
void reset_log();
