// The command line of rescombo-cli, read and checked in full before anything is looked up, so
// that a usage error writes nothing to standard output.
#pragma once

#include "closest_first.h"
#include "divider_search.h"
#include "preferred_values.h"

#include <string>
#include <vector>

enum class output_format { text, csv };

// The parts on hand are made to no one tolerance: a lookup over them starts where E24's does.
const double PARTS_DEFAULT_TOLERANCE_PERCENT = 1;

struct lookup_request {
    bool series = true;
    int series_code = SERIES_E24;
    // A parts file to use as the set in place of a series (series_code is then unused).
    bool parts = false;
    std::string parts_path;
    double tolerance_percent = 1;
    double voltage = 3.3;
    int resistors = 2;
    // How many networks or divider pairs a report lists at most; 0 lists all.
    int limit = DEFAULT_RESULT_LIMIT;
    output_format format = output_format::text;
    // The targets in the order given, in whole ohms.
    std::vector<long> target_ohms;
    // Each target's label (the word after it, as Target Value reads one), "" when none.
    std::vector<std::string> target_labels;
    // Whether the targets come from an import file instead, and its path ("-": standard input).
    bool import = false;
    std::string import_path;
    // Whether the run is one divider query instead of lookups, and the query, checked.
    bool divider = false;
    divider_query divider_inputs = {};
};

enum class command_line_outcome {
    run,         // request holds what to look up
    show_text,   // help or version: text is for standard output, then the program ends with 0
    usage_error, // text is one line naming what was wrong
};

command_line_outcome read_command_line(int argc, const char* const* argv, lookup_request& request,
                                       std::string& text);
