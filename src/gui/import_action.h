// File / Import: every accepted line of a text file looked up in turn in the main window.
#pragma once

// Looks up every accepted line of the file at path, in file order; null means no file.
void fc_callback(const char* path);
