// The program's start-up, written once for the program and for the tests that build its windows.
#pragma once

// Builds the main, About, configuration and Voltage Divider windows, applies the toolkit's scheme,
// binds the log object to the log browser and builds the E24 table for the connection shown.
void build_program();

// Shows the main window with the keyboard in Target Value.
void show_main_window();
