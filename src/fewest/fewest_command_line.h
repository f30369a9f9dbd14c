// The command line of a search for the fewest values: rescombo-cli's own words, the word fewest
// taken out, read by the options both programs share.
#pragma once

#include "request.h"

#include <string>

enum class fewest_outcome { run, show_text, usage_error };

// What the search tells on standard error, besides its report.
struct fewest_telling {
    bool quiet = false;    // no progress line on a terminal
    bool progress = false; // progress lines for a program reading standard error
};

fewest_outcome read_fewest_command_line(int argc, const char* const* argv, request& r,
                                        fewest_telling& telling, std::string& text);
