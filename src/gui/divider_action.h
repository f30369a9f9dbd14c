// The Voltage Divider window's work: its report written into the main window's log, over the set
// chosen in the main window.
#pragma once

// Shows the window, naming the set in force, with the keyboard in Vin.
void show_divider_window();

// Reads the window's fields and writes the report, or the one line that refuses them, into the log.
void button_divider_go();
