// File / Import: every target of a text file looked up in turn in the main window, then one line
// that counts the targets and names the lines skipped.
#pragma once

// Looks up every target of the file at path, in file order, and writes the summary line; null
// means no file.
void fc_callback(const char* path);
