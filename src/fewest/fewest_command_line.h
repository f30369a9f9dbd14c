// The command line of a search for the fewest values: rescombo-cli's own words, the word fewest
// taken out.
#pragma once

#include "fewest_candidates.h"
#include "fewest_solver.h"
#include "preferred_values.h"

#include <cstdint>
#include <string>
#include <vector>

struct fewest_request {
    int eseries_code = SERIES_E24;
    value_span span = DEFAULT_SPAN;
    bool parts = false;
    std::string parts_path;
    typed_decimal tolerance_percent = {false, false, false, 1, 0};
    allowed_connections allowed = {true, true};
    bool have = false;
    std::string have_path;
    int seconds = FEWEST_DEFAULT_SECONDS;
    bool csv = false;
    std::vector<std::int64_t> target_milliohms; // from the command line
    bool import = false;
    std::string import_path; // "-": standard input
    bool bom = false;
    std::string bom_path;
    int value_cost = 0;    // 0: fewest values first
    bool quiet = false;    // no progress line on a terminal
    bool progress = false; // progress lines for a program reading standard error
};

enum class fewest_outcome { run, show_text, usage_error };

fewest_outcome read_fewest_command_line(int argc, const char* const* argv, fewest_request& request,
                                        std::string& text);
