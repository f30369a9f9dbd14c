/*
 * Turns the words after the fewest command into a request and its telling settings, or into text
 * to show instead. CLI11 parses the words into the typed options, and the shared readers then take
 * the options and the targets from there, with checks in between that the targets come from one
 * kind of source. text receives the help page or a one-line error, and the returned outcome tells
 * which.
 */
#include "fewest_command_line.h"

#include "command_options.h"

#include <CLI/CLI.hpp>

namespace {

const char DESCRIPTION[] =
    "Finds the smallest set of values of a series (or of a parts file) such that every target has a\n"
    "single value or a pair of them, in series or in parallel, within the tolerance. Values already on\n"
    "the board (--have) cost nothing. Among sets of as few values, the one with the fewest resistors\n"
    "in all; or, with --value-cost N, the least N * values + resistors. A target line may carry its own\n"
    "tolerance as a third word (\"4k7 R9 0,5%\"). Solved by the SAT solver CaDiCaL; the report says\n"
    "whether the answer is proven best.\n";

const char FOOTER[] =
    "  rescombo-cli fewest [OPTIONS] TARGET...\n"
    "  rescombo-cli fewest [OPTIONS] --import FILE     (FILE may be - for standard input)\n"
    "  rescombo-cli fewest [OPTIONS] --bom FILE        (a .kicad_sch schematic or a CSV bill of materials)\n"
    "Exit status: 0 with a report, 1 for an unreadable file or no targets, 2 for a usage error.";

} // namespace

fewest_outcome read_fewest_command_line(int argc, const char* const* argv, request& r,
                                        fewest_telling& telling, std::string& text) {
    CLI::App app(DESCRIPTION, "rescombo-cli fewest");
    app.footer(FOOTER);
    typed_options typed;
    add_command_options(app, command_program::fewest, r, typed);
    // In CLI11 CallForHelp is itself a ParseError, so it must be caught first, or asking for help
    // would end as a usage error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        text = app.help();
        return fewest_outcome::show_text;
    } catch (const CLI::ParseError& error) {
        text = one_line(error.what());
        return fewest_outcome::usage_error;
    }
    if (!read_command_options(typed, command_program::fewest, argc, argv, r, &text))
        return fewest_outcome::usage_error;
    // Set only once the options are accepted: after a help request or a refused option, telling
    // stays as the caller passed it.
    telling = {typed.quiet, typed.progress};
    if (typed.targets.empty() && !r.import && !r.bom) {
        text = "no target: give one or more targets, --import FILE or --bom FILE";
        return fewest_outcome::usage_error;
    }
    // The run takes a file in preference to typed targets, so accepting both would leave the typed
    // ones unused.
    if (!typed.targets.empty() && (r.import || r.bom)) {
        text = std::string("targets and ") + (r.import ? "--import" : "--bom") +
               " together: give one or the other";
        return fewest_outcome::usage_error;
    }
    return read_command_targets(typed, command_program::fewest, r, &text) ? fewest_outcome::run
                                                                          : fewest_outcome::usage_error;
}
