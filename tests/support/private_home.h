// A home folder of the tests' own, so that nothing a test runs reads or writes the user's
// settings (the toolkit keeps them under $HOME/.fltk; later toolkits under XDG_CONFIG_HOME).
#pragma once

#include <string>

// Points HOME and XDG_CONFIG_HOME of this process, and of every process it starts afterwards, at
// folder (created when missing). Returns false when the folder cannot be made.
bool use_home(const std::string& folder);

// Makes a fresh empty folder under TMPDIR (or /tmp) and uses it as home; returns it, or "".
std::string use_fresh_home();
