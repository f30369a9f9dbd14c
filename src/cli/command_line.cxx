#include "command_line.h"

#include "best_report.h"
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

// A connection or series name is read in any case, as people write it.
std::string lower_case(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// An option whose value must be one of a few words, in any case.
struct word_option {
    std::string typed_name;
    std::string value;
    const char* rule;
    std::vector<std::string> words;
};

// The refusal of the first option whose value is none of its words, or "".
std::string check_common_options(const std::vector<word_option>& options) {
    for (const word_option& option : options)
        if (std::find(option.words.begin(), option.words.end(), lower_case(option.value)) ==
            option.words.end())
            return refusal(option.typed_name, option.value, option.rule);
    return "";
}

// The option's name as the user typed it the last time: the value given last is the one used.
std::string typed_name(const CLI::Option* option, int argc, const char* const* argv) {
    std::string typed = option->get_name();
    for (int i = 1; i < argc; i++) {
        const std::string word = argv[i];
        if (word == "--")
            break;
        std::string name;
        if (word.rfind("--", 0) == 0)
            name = word.substr(0, word.find('='));
        else if (word.size() >= 2 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9') && word[1] != '.')
            name = word.substr(0, 2);
        if (!name.empty() && option->check_name(name))
            typed = name;
    }
    return typed;
}

// CLI11 writes some messages over more than one line, and a word may hold a line end; the report
// of a usage error is one line.
std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// A default as the help shows it: 1, not 1.000000.
std::string shortest_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The divider's own inputs, as typed; read_divider_fields checks them as the window does.
struct divider_arguments {
    std::string vin;
    std::string vout;
    std::string tolerance = shortest_text(DIVIDER_DEFAULT_TOLERANCE_PERCENT);
    std::string total_min = DIVIDER_DEFAULT_TOTAL_MIN;
    std::string total_max = DIVIDER_DEFAULT_TOTAL_MAX;
    std::string part_tolerance = shortest_text(DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT);
    CLI::Option* vin_option;
    CLI::Option* vout_option;
    CLI::Option* tolerance_option;
    CLI::Option* total_min_option;
    CLI::Option* total_max_option;
    CLI::Option* part_tolerance_option;
};

CLI::App* add_divider(CLI::App& app, divider_arguments& divider) {
    CLI::App* command = app.add_subcommand("divider", "the pairs that divide a voltage down to another");
    command->footer(std::string(DIVIDER_DESCRIPTION) + "\n\n" + DIVIDER_FOOTER);
    // The set, the limit and the format are the program's options: given after the word, they
    // are read as if given before it.
    command->fallthrough();
    command->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    divider.vin_option = command->add_option("--vin", divider.vin, "the voltage across both resistors")
                             ->type_name("VOLTS")
                             ->required();
    divider.vout_option =
        command->add_option("--vout", divider.vout, "the output wanted, across R2, above 0 and below Vin")
            ->type_name("VOLTS")
            ->required();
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

command_line_outcome read_command_line(int argc, const char* const* argv, request& request, bool& quiet,
                                       std::string& text) {
    CLI::App app(DESCRIPTION, "rescombo-cli");
    app.footer(FOOTER);
    app.require_subcommand(0, 1);
    // Every value is read as text and checked below, so that a refusal can name the option as typed.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string connection = "series";
    std::string eseries = "E24";
    std::string span = span_text(DEFAULT_SPAN);
    std::string format = "text";
    std::string resistors = "2";
    std::string tolerance;
    std::string voltage = shortest_text(decimal_double(DEFAULT_VOLTAGE));
    std::string limit = std::to_string(request.limit);
    std::vector<std::string> targets;
    CLI::Option* connection_option =
        app.add_option("-c,--connection", connection,
                       "how the resistors are joined (the outer connection of a network; any case)")
            ->type_name("series|parallel")
            ->capture_default_str();
    CLI::Option* eseries_option =
        app.add_option("-e,--eseries", eseries,
                       "preferred-value series: E6, E12, E24, E24+E96, E48, E96 or E192 (any case)")
            ->type_name("NAME")
            ->capture_default_str();
    CLI::Option* span_option =
        app.add_option("--span", span,
                       "the decades the series covers: from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms")
            ->type_name("LOWER-UPPER")
            ->capture_default_str();
    CLI::Option* parts_option = app.add_option("-p,--parts", request.parts_path,
                                               "the values of a parts file as the set, in place of a series")
                                    ->type_name("FILE")
                                    ->expected(0, 1) // a missing name is refused below, in the option's words
                                    ->excludes(eseries_option)
                                    ->excludes(span_option);
    CLI::Option* tolerance_option =
        app.add_option("-t,--tolerance", tolerance,
                       "in percent [default: 1 for E6, E12, E24 and parts, 0.1 for the others]")
            ->type_name("PERCENT");
    CLI::Option* voltage_option =
        app.add_option("--voltage", voltage, "applied voltage")->type_name("VOLTS")->capture_default_str();
    CLI::Option* resistors_option =
        app.add_option("-r,--resistors", resistors,
                       "pairs, networks of three or four resistors, or the best of one to four")
            ->type_name("2|3|4|best")
            ->capture_default_str();
    CLI::Option* limit_option =
        app.add_option("-l,--limit", limit,
                       "the most networks or divider pairs a report lists, closest first; 0 lists all")
            ->type_name("N")
            ->capture_default_str();
    CLI::Option* format_option =
        app.add_option("-f,--format", format, "the report's lines, or one CSV row a result")
            ->type_name("text|csv")
            ->capture_default_str();
    CLI::Option* import_option = app.add_option("-i,--import", request.import_path,
                                                "looks up each target of FILE, as File / Import does")
                                     ->type_name("FILE")
                                     ->expected(0, 1);
    CLI::Option* targets_option = app.add_option("TARGET", targets, "target resistance")->type_name("");
    app.add_flag("-q,--quiet", quiet, "no progress line on a terminal's standard error during long work");
    app.set_version_flag("--version", std::string("rescombo-cli ") + VERSION_TEXT);
    divider_arguments divider;
    CLI::App* divider_command = add_divider(app, divider);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        text = app.help();
        return command_line_outcome::show_text;
    } catch (const CLI::CallForVersion& version) {
        text = std::string(version.what()) + "\n";
        return command_line_outcome::show_text;
    } catch (const CLI::ParseError& error) {
        text = one_line(error.what());
        return command_line_outcome::usage_error;
    }

    const auto named = [&](const CLI::Option* option) { return typed_name(option, argc, argv); };
    const std::string refused = check_common_options(
        {{named(connection_option),
          lower_case(connection),
          "is not series or parallel",
          {"series", "parallel"}},
         {named(resistors_option), resistors, "is not 2, 3, 4 or best", {"2", "3", "4", "best"}},
         {named(format_option), format, "is not text or csv", {"text", "csv"}}});
    if (!refused.empty()) {
        text = one_line(refused);
        return command_line_outcome::usage_error;
    }
    std::string rule;
    if (!eseries_code_by_name(eseries.c_str()))
        rule = refusal(named(eseries_option), eseries,
                       "is not a series: E6, E12, E24, E24+E96, E48, E96 or E192");
    else if (!(rule = decades_span(span, request.span)).empty())
        rule = refusal(named(span_option), span, rule);
    else if (!(rule = whole_count(limit, request.limit)).empty())
        rule = refusal(named(limit_option), limit, rule);
    else if (!(rule = number_at_least_0(voltage, request.voltage)).empty())
        rule = refusal(named(voltage_option), voltage, rule);
    else if (tolerance_option->count() &&
             !(rule = number_at_least_0(tolerance, request.tolerance_percent)).empty())
        rule = refusal(named(tolerance_option), tolerance, rule);
    else if (import_option->count() && request.import_path.empty())
        rule = named(import_option) + " needs a file name";
    else if (parts_option->count() && request.parts_path.empty())
        rule = named(parts_option) + " needs a file name";
    if (!rule.empty()) {
        text = one_line(rule);
        return command_line_outcome::usage_error;
    }

    request.import = import_option->count() > 0;
    request.parts = parts_option->count() > 0;
    request.eseries_code = eseries_code_by_name(eseries.c_str());
    request.format = lower_case(format) == "csv" ? output_format::csv : output_format::text;

    request.divider = divider_command->parsed();
    if (request.divider) {
        // The lookup's own options have no meaning for a divider.
        for (const CLI::Option* option :
             {connection_option, voltage_option, resistors_option, import_option, tolerance_option}) {
            if (option->count()) {
                text = option->get_name() + " is not a divider option";
                if (option == tolerance_option)
                    text += ": give the divider's --tolerance after the word divider";
                return command_line_outcome::usage_error;
            }
        }
        if (targets_option->count()) {
            text = "targets with divider: the divider takes --vin and --vout";
            return command_line_outcome::usage_error;
        }
        std::string divider_refused;
        if (!check_divider(divider, argc, argv, &request.divider_inputs, &divider_refused)) {
            text = one_line(divider_refused);
            return command_line_outcome::usage_error;
        }
        return command_line_outcome::run;
    }

    if (targets.empty() && !request.import) {
        text = "no target: give one or more targets, or --import FILE";
        return command_line_outcome::usage_error;
    }
    if (!targets.empty() && request.import) {
        text = "targets and --import together: give one or the other";
        return command_line_outcome::usage_error;
    }
    request.resistors =
        resistors == "best" ? resistor_count::best : static_cast<resistor_count>(std::stoi(resistors));
    if (request.resistors == resistor_count::best) {
        if (!limit_option->count())
            request.limit = BEST_DEFAULT_LIMIT;
        else if (request.limit == 0 || request.limit > NETWORKS_LISTED_MAX) {
            text = one_line(refusal(named(limit_option), limit,
                                    "is not from 1 to " + std::to_string(NETWORKS_LISTED_MAX) +
                                        " with --resistors best"));
            return command_line_outcome::usage_error;
        }
    }
    if (limit_option->count() && request.resistors == resistor_count::two) {
        text = "--limit is for --resistors 3 or 4 and the divider: a pair lookup lists every pair";
        return command_line_outcome::usage_error;
    }
    for (const std::string& argument : targets) {
        typed_target target;
        text_refusal refused;
        if (!read_target_text(argument.c_str(), LABEL_MAX, &target, &refused)) {
            text = one_line(target_refusal(argument, refused));
            return command_line_outcome::usage_error;
        }
        request.targets.push_back({target.milliohms, target.label});
    }
    request.series = lower_case(connection) == "series";
    if (!tolerance_option->count())
        request.tolerance_percent = default_tolerance_percent_of(request);
    return command_line_outcome::run;
}
