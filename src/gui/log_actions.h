// Save Log File and the copy of selected log lines.
#pragma once

class Fl_Widget;

// Saves the log into a new file and reports the file's name, or the failure, in the log. The
// widget is not used.
void button_save_log_file(Fl_Widget* w);

// Copies the selected log lines to the clipboard.
void copy2paste();
