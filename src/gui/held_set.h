// The set in force in the window: a series or the parts of a file. Held here alone, so that the
// series choice and the Voltage Divider, which both show it, never have to ask each other.
#pragma once

#include <string>

// The code of the set in force (preferred_values.h, or PARTS_SET_CODE).
extern int last_selected_series;

// Makes code the set in force (parts_name names a parts file's set; unused for a series) and shows
// it in the series choice and the Voltage Divider.
void hold_set(int code, const std::string& parts_name = "");

// The set in force as the program names it: "E24", "E24+E96", "E24 0.1-10M" over a span other than
// the usual one, or the parts file's name.
std::string set_in_force_name();

// Shows the set in force in the series choice and, once it is built, the Voltage Divider.
void show_set_in_force();
