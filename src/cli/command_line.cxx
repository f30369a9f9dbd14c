#include "command_line.h"

#include "target_argument.h"
#include "version.h"

#include <CLI/CLI.hpp>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The parts on hand are made to no one tolerance: a lookup over them starts where E24's does.
const double PARTS_DEFAULT_TOLERANCE_PERCENT = 1;

const char DESCRIPTION[] =
    "Lists every pair (or network of three or four) of standard preferred-value resistors, or of\n"
    "the parts in a parts file, whose series or parallel combination lies within a tolerance of each\n"
    "target, with the combined value, its error in percent and the power in each resistor at an\n"
    "applied voltage, as the window program's log does. The divider command lists the pairs that\n"
    "divide a voltage down to another.\n";

const char FOOTER[] =
    "  rescombo-cli [OPTIONS] TARGET...\n"
    "  rescombo-cli [OPTIONS] --import FILE     (FILE may be - for standard input)\n"
    "  rescombo-cli [--eseries NAME|--parts FILE] [--limit N] [--format text|csv] divider --vin VOLTS\n"
    "               --vout VOLTS [DIVIDER OPTIONS]     (rescombo-cli divider --help lists them)\n"
    "\n"
    "A TARGET is a whole number of ohms from 1 to 10999999, written as on a schematic:\n"
    "4700, 04700, 4k7, 4.7k, 47K, 1M, 2M2, 470R, 1k00.\n"
    "A parts file holds one value a line (4k7, 10.2, 4R7, 1M), # starts a comment.";

const char DIVIDER_DESCRIPTION[] =
    "Lists every ordered pair of the set, R1 from Vin to the output and R2 from the output to\n"
    "ground, whose output Vin * R2 / (R1 + R2) lies within the tolerance of Vout and whose total lies\n"
    "within the bounds: closest first, with the current, the power in each resistor and the\n"
    "worst-case output from the parts' own tolerance. For a regulator's feedback pair, Vin is the\n"
    "output wanted and Vout the regulator's reference voltage.";

const char DIVIDER_FOOTER[] =
    "--eseries, --parts, --limit and --format may also be given, before or after the "
    "word divider.\nTotals are resistances in whole ohms from 1 to 100M: 4k7, 1M, "
    "470R, 4700.";

CLI::Validator series_name() {
    return CLI::Validator(
        [](std::string& name) -> std::string {
            return series_code_by_name(name.c_str()) ? "" : "unknown series '" + name + "'";
        },
        "");
}

// What CLI11 itself would take, but finite and not below 0.
CLI::Validator non_negative_number() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (text.empty() || *end || !std::isfinite(value) || !(value >= 0))
                return "'" + text + "' is not a number of at least 0";
            return "";
        },
        "");
}

// Digits only, within an int.
CLI::Validator whole_count() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const std::string refused =
                "'" + text + "' is not a whole number from 0 to " + std::to_string(INT_MAX);
            if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
                return refused;
            return std::strtoll(text.c_str(), nullptr, 10) > INT_MAX ? refused : "";
        },
        "");
}

std::string target_error(const std::string& word, target_check check) {
    switch (check) {
    case target_check::not_a_resistance:
        return "target '" + word + "' is not a resistance (write it as 4700, 4k7, 4.7k or 2M2)";
    case target_check::not_whole_ohms:
        return "target '" + word + "' is not a whole number of ohms";
    case target_check::out_of_range:
        return "target '" + word + "' is outside 1 to 10999999 ohms";
    case target_check::ok:
        break;
    }
    return "";
}

// CLI11 writes some messages over more than one line, and a word may hold a line end; the report
// of a usage error is one line.
std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// The divider's own inputs, as typed; read_divider_query checks them as the window does.
struct divider_arguments {
    double vin = 0;
    double vout = 0;
    double tolerance = DIVIDER_DEFAULT_TOLERANCE_PERCENT;
    std::string total_min = DIVIDER_DEFAULT_TOTAL_MIN;
    std::string total_max = DIVIDER_DEFAULT_TOTAL_MAX;
    double part_tolerance = DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT;
};

CLI::App* add_divider(CLI::App& app, divider_arguments& divider) {
    CLI::App* command = app.add_subcommand("divider", "the pairs that divide a voltage down to another");
    command->footer(std::string(DIVIDER_DESCRIPTION) + "\n\n" + DIVIDER_FOOTER);
    // The set, the limit and the format are the program's options: given after the word, they
    // are read as if given before it.
    command->fallthrough();
    command->add_option("--vin", divider.vin, "the voltage across both resistors")
        ->type_name("VOLTS")
        ->required();
    command->add_option("--vout", divider.vout, "the output wanted, across R2, above 0 and below Vin")
        ->type_name("VOLTS")
        ->required();
    command->add_option("-t,--tolerance", divider.tolerance, "of the output, in percent")
        ->type_name("PERCENT")
        ->capture_default_str();
    command->add_option("--total-min", divider.total_min, "the least R1 + R2")
        ->type_name("OHMS")
        ->capture_default_str();
    command->add_option("--total-max", divider.total_max, "the most R1 + R2")
        ->type_name("OHMS")
        ->capture_default_str();
    command
        ->add_option("--part-tolerance", divider.part_tolerance,
                     "the parts' own, in percent, for the worst-case output")
        ->type_name("PERCENT")
        ->capture_default_str();
    return command;
}

} // namespace

command_line_outcome read_command_line(int argc, const char* const* argv, lookup_request& request,
                                       std::string& text) {
    CLI::App app(DESCRIPTION, "rescombo-cli");
    app.footer(FOOTER);
    app.require_subcommand(0, 1);
    std::string connection = "series";
    std::string eseries = "E24";
    std::string format = "text";
    std::string resistors = "2";
    double tolerance = 0;
    std::vector<std::string> targets;
    CLI::Option* connection_option =
        app.add_option("-c,--connection", connection,
                       "how the resistors are joined (the outer connection of a network)")
            ->type_name("series|parallel")
            ->check(CLI::IsMember({"series", "parallel"}).description(""))
            ->capture_default_str();
    CLI::Option* eseries_option =
        app.add_option("-e,--eseries", eseries,
                       "preferred-value series: E6, E12, E24, E24+E96, E48, E96 or E192 (any case)")
            ->type_name("NAME")
            ->check(series_name())
            ->capture_default_str();
    CLI::Option* parts_option = app.add_option("-p,--parts", request.parts_path,
                                               "the values of a parts file as the set, in place of a series")
                                    ->type_name("FILE")
                                    ->excludes(eseries_option);
    CLI::Option* tolerance_option =
        app.add_option("-t,--tolerance", tolerance,
                       "in percent [default: 1 for E6, E12, E24 and parts, 0.1 for the others]")
            ->type_name("PERCENT")
            ->check(non_negative_number());
    CLI::Option* voltage_option = app.add_option("--voltage", request.voltage, "applied voltage")
                                      ->type_name("VOLTS")
                                      ->check(non_negative_number())
                                      ->capture_default_str();
    CLI::Option* resistors_option =
        app.add_option("-r,--resistors", resistors, "pairs, or networks of three or four resistors")
            ->type_name("2|3|4")
            ->check(CLI::IsMember({"2", "3", "4"}).description(""))
            ->capture_default_str();
    CLI::Option* limit_option =
        app.add_option("-l,--limit", request.limit,
                       "the most networks or divider pairs a report lists, closest first; 0 lists all")
            ->type_name("N")
            ->check(whole_count())
            ->capture_default_str();
    app.add_option("-f,--format", format, "the report's lines, or one CSV row a result")
        ->type_name("text|csv")
        ->check(CLI::IsMember({"text", "csv"}).description(""))
        ->capture_default_str();
    CLI::Option* import_option = app.add_option("-i,--import", request.import_path,
                                                "looks up each target of FILE, as File / Import does")
                                     ->type_name("FILE");
    CLI::Option* targets_option = app.add_option("TARGET", targets, "target resistance")->type_name("");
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

    request.import = import_option->count() > 0;
    request.parts = parts_option->count() > 0;
    request.series_code = series_code_by_name(eseries.c_str());
    request.format = format == "csv" ? output_format::csv : output_format::text;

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
        const char* refusal =
            read_divider_query(divider.vin, divider.vout, divider.tolerance, divider.total_min.c_str(),
                               divider.total_max.c_str(), divider.part_tolerance, request.divider_inputs);
        if (refusal) {
            text = refusal;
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
    request.resistors = std::stoi(resistors);
    if (limit_option->count() && request.resistors == 2) {
        text = "--limit is for --resistors 3 or 4 and the divider: a pair lookup lists every pair";
        return command_line_outcome::usage_error;
    }
    for (const std::string& word : targets) {
        long ohms = 0;
        const target_check check = check_target_argument(word.c_str(), ohms);
        if (check != target_check::ok) {
            text = one_line(target_error(word, check));
            return command_line_outcome::usage_error;
        }
        request.target_texts.push_back(target_text_of(ohms));
    }
    request.series = connection == "series";
    const double default_tolerance =
        request.parts ? PARTS_DEFAULT_TOLERANCE_PERCENT : default_tolerance_percent(request.series_code);
    request.tolerance_percent = tolerance_option->count() ? tolerance : default_tolerance;
    return command_line_outcome::run;
}
