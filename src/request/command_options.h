// The options of the two command-line programs, defined once: rescombo-cli's lookups and the search
// for the fewest values share the set, the tolerance, the connection, the format, the import and
// --quiet; each has a few of its own. Every value is read as text and checked after parsing, so that
// a refusal names the option as typed, and an option given twice takes the value given last.
#pragma once

#include "request.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

// The word that turns a run of rescombo-cli into a search for the fewest values.
const char FEWEST_WORD[] = "fewest";

enum class command_program { lookups, fewest };

// Each option a program takes, in the order its help lists them.
enum class option_name {
    connection,
    eseries,
    span,
    parts,
    tolerance,
    voltage,
    resistors,
    limit,
    format,
    import,
    have,
    seconds,
    bom,
    value_cost,
};
const int OPTION_COUNT = static_cast<int>(option_name::value_cost) + 1;

// What was typed, before it is checked.
struct typed_options {
    std::string values[OPTION_COUNT];
    CLI::Option* options[OPTION_COUNT] = {};
    std::vector<std::string> targets;
    bool quiet = false;
    bool progress = false;

    std::string& value(option_name name) { return values[static_cast<int>(name)]; }
    const std::string& value(option_name name) const { return values[static_cast<int>(name)]; }
    CLI::Option* option(option_name name) const { return options[static_cast<int>(name)]; }
    // Whether the option was given.
    bool given(option_name name) const;
};

// Adds the program's options, the targets and its flags to app, each with its help text and the
// default it shows, starting from the request's defaults.
void add_command_options(CLI::App& app, command_program program, const request& defaults,
                         typed_options& typed);

// Checks each option given by its rule and puts its value into r, the targets too; false with a
// one-line refusal naming the option as typed. The combinations allowed are the program's to check.
bool read_command_options(const typed_options& typed, command_program program, int argc,
                          const char* const* argv, request& r, std::string* error);

// The targets typed, each read as Target Value reads its text (the search for the fewest values takes
// no label); false with the refusal of the first that is not a target.
bool read_command_targets(const typed_options& typed, command_program program, request& r,
                          std::string* error);

// The option's name as typed the last time it was given: the value given last is the one used.
std::string typed_name(const CLI::Option* option, int argc, const char* const* argv);

// CLI11 writes some messages over more than one line, and a word may hold a line end; a usage
// error is one line.
std::string one_line(std::string text);

// The position in argv of the first word that is not an option nor an option's value, when that
// word is FEWEST_WORD; -1 otherwise. Which options take a value is known from their definitions.
int fewest_word_position(int argc, const char* const* argv);
