// The folder Save Log File writes into, set in Options / Configure and kept between runs.
#pragma once

#include <string>

// The folder set by the user; empty when none is set, which means the working folder.
std::string log_folder();

// Sets the folder (empty: back to the working folder) and shows it in the panel.
void set_log_folder(const std::string& folder);

// Lets the user pick the folder with the toolkit's folder chooser; Cancel changes nothing.
void choose_log_folder();

// Shows the folder in force in the configuration panel.
void show_log_folder();
