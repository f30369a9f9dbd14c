/*
 * Turns the arguments of rescombo-cli into a request, or into the text to show instead. CLI11
 * first sorts the words into the program's options, the targets and the divider command's own
 * inputs, which stay text. Shared readers then check the options, and only after that does control
 * split: a divider has its fields checked and returns early, while a lookup goes on to the rules
 * for targets, import and limit. The first rule broken ends the reading with one line of text, so
 * the order of the checks decides which mistake is reported.
 */
#include "command_line.h"

#include "best_report.h"
#include "command_options.h"
#include "divider_fields.h"
#include "lookup_query.h"
#include "network_guard.h"
#include "number_text.h"
#include "option_rules.h"
#include "span_text.h"
#include "target_value.h"
#include "version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

namespace {

const char DESCRIPTION[] =
    "Lists every pair (or network of three or four) of standard preferred-value resistors, or of\n"
    "the parts in a parts file, whose series or parallel combination lies within a tolerance of each\n"
    "target, with the combined value, its error in percent and the power in each resistor at an\n"
    "applied voltage, as the window program's log does. The divider command lists the pairs that\n"
    "divide a voltage down to another.\n";

const char FOOTER[] =
    "  rescombo-cli [OPTIONS] TARGET...\n"
    "  rescombo-cli [OPTIONS] --import FILE     (FILE may be - for standard input)\n"
    "  rescombo-cli [--eseries NAME [--span LOWER-UPPER]|--parts FILE] [--limit N] [--format text|csv]\n"
    "               divider --vin VOLTS --vout VOLTS [DIVIDER OPTIONS]   (divider --help lists them)\n"
    "\n"
    "A TARGET is a resistance from 0.001 ohm to 100M, to the milliohm, written as on a schematic:\n"
    "4700, 04700, 4k7, 4.7k, 4,7k, 47K, 1M, 2M2, 470R, 1k00, 4R7, 0R47, R47; a label may follow\n"
    "('4k7 R19').\n"
    "A parts file holds one value a line (4k7, 10.2, 4R7, 1M), # starts a comment.\n"
    "Ctrl+C ends a run after its last whole report, with exit status 130.";

// With Vin 5 and Vout 1.25, R2 must be a quarter of the total, so 30k over 10k fits: 5 * 10 / (30
// + 10) = 1.25.
const char DIVIDER_DESCRIPTION[] =
    "Lists every ordered pair of the set, R1 from Vin to the output and R2 from the output to\n"
    "ground, whose output Vin * R2 / (R1 + R2) lies within the tolerance of Vout and whose total lies\n"
    "within the bounds: closest first, with the current, the power in each resistor and the\n"
    "worst-case output from the parts' own tolerance. For a regulator's feedback pair, Vin is the\n"
    "output wanted and Vout the regulator's reference voltage.";

const char DIVIDER_FOOTER[] =
    "--eseries, --span, --parts, --limit and --format may also be given, before or after the "
    "word divider.\nTotals are resistances in whole ohms from 1 to 100M: 4k7, 1M, "
    "470R, 4700.";

// A default as the help shows it: 1, not 1.000000.
std::string shortest_text(double value) {
    // %g keeps six significant digits, which fits easily here. The result is also the value
    // checked when the option is not typed, so a default needing more digits would be changed by
    // it.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The divider's own inputs, as typed; read_divider_fields checks them as the window does.
struct divider_arguments {
    // The two voltages have no default and start empty; CLI11 insists on both once the word
    // divider is given, so a parsed divider has them.
    std::string vin;
    std::string vout;
    std::string tolerance = shortest_text(DIVIDER_DEFAULT_TOLERANCE_PERCENT);
    std::string total_min = DIVIDER_DEFAULT_TOTAL_MIN;
    std::string total_max = DIVIDER_DEFAULT_TOTAL_MAX;
    std::string part_tolerance = shortest_text(DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT);
    // Set by add_divider and owned by the app, so they are usable only after that call and while
    // the app lives. They let a refusal name the option.
    CLI::Option* vin_option;
    CLI::Option* vout_option;
    CLI::Option* tolerance_option;
    CLI::Option* total_min_option;
    CLI::Option* total_max_option;
    CLI::Option* part_tolerance_option;
};

// The options keep references to the strings in divider, which parsing fills later, so divider
// must stay in place until the parse is done. The returned command belongs to app.
CLI::App* add_divider(CLI::App& app, divider_arguments& divider) {
    CLI::App* command = app.add_subcommand("divider", "the pairs that divide a voltage down to another");
    // The long description goes in the footer because the text passed to add_subcommand is also
    // the entry in the program's own list of commands.
    command->footer(std::string(DIVIDER_DESCRIPTION) + "\n\n" + DIVIDER_FOOTER);
    // The set, the limit and the format are the program's options: given after the word, they
    // are read as if given before it.
    command->fallthrough();
    // New options copy these defaults when they are created, so this has to come before the first
    // add_option. A repeated option then takes its last value: --vin 5 --vin 12 gives 12.
    command->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    divider.vin_option = command->add_option("--vin", divider.vin, "the voltage across both resistors")
                             ->type_name("VOLTS")
                             ->required();
    divider.vout_option =
        command->add_option("--vout", divider.vout, "the output wanted, across R2, above 0 and below Vin")
            ->type_name("VOLTS")
            ->required();
    // capture_default_str puts the string's present content in the help, so the member must
    // already hold its default here.
    divider.tolerance_option =
        command->add_option("-t,--tolerance", divider.tolerance, "of the output, in percent")
            ->type_name("PERCENT")
            ->capture_default_str();
    divider.total_min_option = command->add_option("--total-min", divider.total_min, "the least R1 + R2")
                                   ->type_name("OHMS")
                                   ->capture_default_str();
    divider.total_max_option = command->add_option("--total-max", divider.total_max, "the most R1 + R2")
                                   ->type_name("OHMS")
                                   ->capture_default_str();
    divider.part_tolerance_option = command
                                        ->add_option("--part-tolerance", divider.part_tolerance,
                                                     "the parts' own, in percent, for the worst-case output")
                                        ->type_name("PERCENT")
                                        ->capture_default_str();
    return command;
}

// Checks the divider's inputs as typed, by the core's rules and in its order, each refusal naming
// its option as typed: fills query when every input keeps its rule, or else error.
bool check_divider(const divider_arguments& d, int argc, const char* const* argv, divider_query* query,
                   std::string* error) {
    const auto named = [&](const CLI::Option* option) { return typed_name(option, argc, argv); };
    // Texts and names share one type and one field order. Putting an entry out of step in either
    // list would blame the wrong option.
    const divider_texts texts = {d.vin, d.vout, d.tolerance, d.total_min, d.total_max, d.part_tolerance};
    const divider_texts names = {named(d.vin_option),       named(d.vout_option),
                                 named(d.tolerance_option), named(d.total_min_option),
                                 named(d.total_max_option), named(d.part_tolerance_option)};
    field_refusal refused;
    if (read_divider_fields(texts, names, query, &refused))
        return true;
    *error = refusal(refused.field, refused.text, as_broken(refused.rule));
    return false;
}

} // namespace

// The request is complete only when the outcome is run; a usage error may leave it partly filled.
// On the help, version and parse error paths, quiet is not set.
command_line_outcome read_command_line(int argc, const char* const* argv, request& request, bool& quiet,
                                       std::string& text) {
    CLI::App app(DESCRIPTION, "rescombo-cli");
    app.footer(FOOTER);
    app.require_subcommand(0, 1);
    typed_options typed;
    add_command_options(app, command_program::lookups, request, typed);
    app.set_version_flag("--version", std::string("rescombo-cli ") + VERSION_TEXT);
    divider_arguments divider;
    CLI::App* divider_command = add_divider(app, divider);

    try {
        // Help and version arrive as exceptions derived from ParseError, so their handlers must
        // stand before the general one, or both would end as usage errors.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // When the word divider was read before --help, CLI11 hands this call on to that command,
        // giving the divider's help.
        text = app.help();
        return command_line_outcome::show_text;
    } catch (const CLI::CallForVersion& version) {
        text = std::string(version.what()) + "\n";
        return command_line_outcome::show_text;
    } catch (const CLI::ParseError& error) {
        text = one_line(error.what());
        return command_line_outcome::usage_error;
    }
    // Runs before the split, since the divider also uses the set, limit and format.
    if (!read_command_options(typed, command_program::lookups, argc, argv, request, &text))
        return command_line_outcome::usage_error;
    quiet = typed.quiet;

    request.divider = divider_command->parsed();
    if (request.divider) {
        // The lookup's own options have no meaning for a divider.
        for (const option_name name : {option_name::connection, option_name::voltage, option_name::resistors,
                                       option_name::import, option_name::tolerance}) {
            // The first option in the list's order is reported, not the first one typed.
            if (typed.given(name)) {
                text = typed.option(name)->get_name() + " is not a divider option";
                // Both levels have a tolerance: in "-t 1 divider" it goes to the program and is
                // refused, in "divider -t 1" to the divider.
                if (name == option_name::tolerance)
                    text += ": give the divider's --tolerance after the word divider";
                return command_line_outcome::usage_error;
            }
        }
        if (!typed.targets.empty()) {
            text = "targets with divider: the divider takes --vin and --vout";
            return command_line_outcome::usage_error;
        }
        std::string divider_refused;
        if (!check_divider(divider, argc, argv, &request.divider_inputs, &divider_refused)) {
            text = one_line(divider_refused);
            return command_line_outcome::usage_error;
        }
        // Returning here keeps the limit rules below, which are for lookups, away from a divider.
        return command_line_outcome::run;
    }

    if (typed.targets.empty() && !request.import) {
        text = "no target: give one or more targets, or --import FILE";
        return command_line_outcome::usage_error;
    }
    if (!typed.targets.empty() && request.import) {
        text = "targets and --import together: give one or the other";
        return command_line_outcome::usage_error;
    }
    // Whether the limit was typed matters below, not just its value: for best, an absent limit
    // takes the default, but a typed 0 is refused.
    const bool limit_given = typed.given(option_name::limit);
    if (request.resistors == resistor_count::best) {
        if (!limit_given)
            request.limit = BEST_DEFAULT_LIMIT;
        else if (request.limit == 0 || request.limit > NETWORKS_LISTED_MAX) {
            text = one_line(refusal(
                typed_name(typed.option(option_name::limit), argc, argv), typed.value(option_name::limit),
                "is not from 1 to " + std::to_string(NETWORKS_LISTED_MAX) + " with --resistors best"));
            return command_line_outcome::usage_error;
        }
    }
    if (limit_given && request.resistors == resistor_count::two) {
        text = "--limit is for --resistors 3 or 4 and the divider: a pair lookup lists every pair";
        return command_line_outcome::usage_error;
    }
    // Targets are read last, so a bad target is reported only once the options agree with each
    // other.
    return read_command_targets(typed, command_program::lookups, request, &text)
               ? command_line_outcome::run
               : command_line_outcome::usage_error;
}
