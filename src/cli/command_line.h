// The command line of rescombo-cli, read and checked in full before anything is looked up, so
// that a usage error writes nothing to standard output.
#pragma once

#include "request.h"

#include <string>
#include <vector>

enum class command_line_outcome {
    run,         // request holds what to look up
    show_text,   // help or version: text is for standard output, then the program ends with 0
    usage_error, // text is one line naming what was wrong
};

// quiet: --quiet was given, no progress line.
command_line_outcome read_command_line(int argc, const char* const* argv, request& request, bool& quiet,
                                       std::string& text);
