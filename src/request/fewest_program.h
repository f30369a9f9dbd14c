// Where the fewest-values program is: beside the running program (a build folder, or a bundle), or
// where the package installs it.
#pragma once

#include <string>

const char FEWEST_PROGRAM_NAME[] = "rescombo-fewest";

std::string fewest_program_path();
