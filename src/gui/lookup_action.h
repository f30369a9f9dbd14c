// The lookups of the main window, written into the log: Go and Enter on Target Value, and each
// target of an import.
#pragma once

#include "run.h"

#include <string>

class Fl_Widget;

// A lookup as the window's fields ask for it, with no target yet: pairs, or networks of three or
// four as the Resistors choice says; Tolerance% and Voltage read from their fields; the connection
// (for networks the outer one) the one the table in force was built for, whatever the buttons show.
request window_request();

// Runs r over the set in force, its report written into the log. Every lookup and divider query of
// the window goes through here.
bool run_in_log(const request& r, run_result* result, std::string* error);

// Writes the report of one target (whole ohms) with its label.
void run_lookup(long target_ohms, const char* label);

// Reads Target Value and runs its lookup, or writes the one line that refuses the text and leaves
// the text selected, ready to be typed over. The widget is not used.
void button_go(Fl_Widget* w);
