// The folder Save Log File writes into, set in Options / Configure and kept between runs.
#pragma once

#include <string>

// The folder set by the user; empty when none is set, which means the working folder.
std::string log_folder();

// Sets the folder (empty: back to the working folder) and shows it in the panel.
void set_log_folder(const std::string& folder);

// Lets the user pick the folder with the toolkit's folder chooser; Cancel changes nothing, and a
// pick that is not an existing folder is refused in the log.
void choose_log_folder();

// Sets the folder the chooser gave (null or empty: cancelled), or writes
// "!Log folder: not a folder: <path>" into the log when it is not an existing folder.
void take_log_folder(const char* picked);

// Shows the folder in force in the configuration panel.
void show_log_folder();
