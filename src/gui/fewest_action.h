// Tools / Fewest Values...: the fewest values that meet every target of a file, found by the
// fewest-values program in a child process while the window stays responsive.
#pragma once

#include <FL/Fl_Menu_Item.H>

// Starts the search for the targets of the file at path (nothing for a null path) with the set and
// tolerance in force and either connection. Its report goes into the log line by line as it
// comes; item is inactive until the search has ended.
void start_fewest_values(const char* path, Fl_Menu_Item* item);
