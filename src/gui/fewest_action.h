// Tools / Fewest Values...: the fewest values that meet every target of a file, found by the
// fewest-values program in a child process while the window stays responsive.
#pragma once

#include <FL/Fl_Input.H>

extern const char FEWEST_TARGETS_FILTER[];
extern const char FEWEST_HELD_FILTER[];

// The file chooser, titled for the window, into field.
void choose_fewest_file(Fl_Input* field, const char* filter);

// Checks the window's fields and starts the search with the set and tolerance in force. Its report
// goes into the log line by line as it comes, its progress into the progress bars; it is the work
// in hand (work_in_hand.h) until it has ended, and Stop ends it with the best answer found.
void button_fewest_run();
