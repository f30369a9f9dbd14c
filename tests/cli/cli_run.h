// Runs the real rescombo-cli as a script would: arguments, standard input, and what it writes to
// standard output and standard error, with its exit status.
#pragma once

#include <string>
#include <vector>

struct cli_result {
    int status = -1; // -1 when it did not end in time
    std::string out;
    std::string err;
};

cli_result run_cli(const std::vector<std::string>& arguments, const std::string& standard_input = "");

// The lines of a text, each ended by LF; a last piece without LF counts as a line too.
std::vector<std::string> lines_of(const std::string& text);
