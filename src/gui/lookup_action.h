// The lookups of the main window, written into the log: Go and Enter on Target Value, and each
// target of an import.
#pragma once

class Fl_Widget;

// Writes the report of one target (whole ohms) with its label: pairs, or networks of three when
// the Resistors choice says 3. Tolerance% and Voltage are read from their fields; the connection
// (for networks the outer one) is the one the table in force was built for, whatever the buttons
// show. Every lookup of the window goes through here; its caller has checked Tolerance% and
// Voltage (read_lookup_fields).
void run_lookup(long target_ohms, const char* label);

// Reads Target Value, Tolerance% and Voltage and runs the lookup, or writes the one line that
// refuses a field (a refused Target Value is left selected, ready to be typed over). The widget is
// not used.
void button_go(Fl_Widget* w);
