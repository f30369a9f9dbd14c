// The series choice's "Parts File...": the values of a parts file on hand as the set to combine.
#pragma once

// Reads the parts file at path and makes its values the set in force, remembering the file for the
// next choice. A refused file writes "File error." and the reason into the log; refused or no
// file (null), the set in force stays and the series choice shows it again. Returns whether the
// set changed.
bool select_parts_file(const char* path);

// Runs the file chooser from the last parts file used, then select_parts_file.
bool choose_parts_file();
