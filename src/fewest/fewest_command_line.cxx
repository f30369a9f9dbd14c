#include "fewest_command_line.h"

#include "number_text.h"
#include "option_rules.h"
#include "request.h"
#include "span_text.h"
#include "target_value.h"

#include <CLI/CLI.hpp>

#include <climits>
#include <cmath>
#include <cstdlib>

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

// A value may be worth this many placements at most.
const int VALUE_COST_MAX = 1000;

CLI::Validator whole_number_up_to(int most) {
    return CLI::Validator(
        [most](std::string& text) -> std::string {
            const std::string refused =
                "'" + text + "' is not a whole number from 1 to " + std::to_string(most);
            if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
                return refused;
            const long number = std::strtol(text.c_str(), nullptr, 10);
            return number < 1 || number > most ? refused : "";
        },
        "");
}

CLI::Validator non_negative_number() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            typed_decimal value;
            std::string rule;
            if (!read_number_at_least_0(text, &value, &rule))
                return "'" + text + "' is not a number of at least 0";
            return "";
        },
        "");
}

std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

} // namespace

fewest_outcome read_fewest_command_line(int argc, const char* const* argv, fewest_request& request,
                                        std::string& text) {
    CLI::App app(DESCRIPTION, "rescombo-cli fewest");
    app.footer(FOOTER);
    std::string eseries = "E24";
    std::string span = span_text(DEFAULT_SPAN);
    std::string connection = "any";
    std::string format = "text";
    std::string tolerance;
    std::vector<std::string> targets;
    CLI::Option* eseries_option =
        app.add_option("-e,--eseries", eseries,
                       "the series to take values from: E6, E12, E24, E24+E96, E48, E96 or E192")
            ->type_name("NAME")
            ->check(CLI::Validator(
                [](std::string& name) -> std::string {
                    return eseries_code_by_name(name.c_str()) ? "" : "unknown series '" + name + "'";
                },
                ""))
            ->capture_default_str();
    CLI::Option* span_option =
        app.add_option("--span", span,
                       "the decades the series covers: from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms")
            ->type_name("LOWER-UPPER")
            ->capture_default_str();
    CLI::Option* parts_option =
        app.add_option("-p,--parts", request.parts_path, "take values from a parts file instead")
            ->type_name("FILE")
            ->excludes(eseries_option)
            ->excludes(span_option);
    CLI::Option* tolerance_option =
        app.add_option("-t,--tolerance", tolerance,
                       "in percent [default: 1 for E6, E12, E24 and parts, 0.1 for the others]")
            ->type_name("PERCENT")
            ->check(non_negative_number());
    app.add_option("-c,--connection", connection, "which pairs may be used; a single resistor always may")
        ->type_name("series|parallel|any")
        ->transform(CLI::IsMember({"series", "parallel", "any"}, CLI::ignore_case).description(""))
        ->capture_default_str();
    CLI::Option* have_option =
        app.add_option("--have", request.have_path,
                       "a parts file of values already on the board: they cost nothing")
            ->type_name("FILE");
    app.add_option("--seconds", request.seconds, "the most the whole search may take")
        ->type_name("N")
        ->check(whole_number_up_to(FEWEST_SECONDS_MAX))
        ->capture_default_str();
    app.add_option("-f,--format", format, "the report, or one CSV row a target")
        ->type_name("text|csv")
        ->transform(CLI::IsMember({"text", "csv"}, CLI::ignore_case).description(""))
        ->capture_default_str();
    CLI::Option* import_option = app.add_option("-i,--import", request.import_path,
                                                "the targets of FILE, read as File / Import reads them")
                                     ->type_name("FILE");
    CLI::Option* bom_option =
        app.add_option("--bom", request.bom_path,
                       "the resistors of a board: a .kicad_sch schematic, or a bill of materials in CSV")
            ->type_name("FILE")
            ->excludes(import_option);
    app.add_option("--value-cost", request.value_cost,
                   "the least N * values + resistors: a value is worth N more resistors placed")
        ->type_name("N")
        ->check(whole_number_up_to(VALUE_COST_MAX));
    app.add_option("TARGET", targets, "target resistance")->type_name("");
    app.add_flag("-q,--quiet", request.quiet, "no progress line on a terminal's standard error");
    app.add_flag("--progress", request.progress,
                 "a line 'progress F N' on standard error each time the best answer (F values) or the "
                 "values needed at least (N) change, for a program that reads it");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        text = app.help();
        return fewest_outcome::show_text;
    } catch (const CLI::ParseError& error) {
        text = one_line(error.what());
        return fewest_outcome::usage_error;
    }

    request.parts = parts_option->count() > 0;
    request.have = have_option->count() > 0;
    request.import = import_option->count() > 0;
    request.bom = bom_option->count() > 0;
    request.csv = format == "csv";
    request.eseries_code = eseries_code_by_name(eseries.c_str());
    const std::string span_rule = decades_span(span, request.span);
    if (!span_rule.empty()) {
        text = one_line(refusal("--span", span, span_rule));
        return fewest_outcome::usage_error;
    }
    request.allowed = {connection != "parallel", connection != "series"};
    if (request.import && request.import_path.empty()) {
        text = "--import needs a file name";
        return fewest_outcome::usage_error;
    }
    if (request.bom && request.bom_path.empty()) {
        text = "--bom needs a file name";
        return fewest_outcome::usage_error;
    }
    if (targets.empty() && !request.import && !request.bom) {
        text = "no target: give one or more targets, --import FILE or --bom FILE";
        return fewest_outcome::usage_error;
    }
    if (!targets.empty() && (request.import || request.bom)) {
        text = std::string("targets and ") + (request.import ? "--import" : "--bom") +
               " together: give one or the other";
        return fewest_outcome::usage_error;
    }
    for (const std::string& argument : targets) {
        typed_target target;
        text_refusal refused;
        if (!read_target_text(argument.c_str(), 0, &target, &refused)) {
            text = one_line(target_refusal(argument, refused));
            return fewest_outcome::usage_error;
        }
        request.target_milliohms.push_back(target.milliohms);
    }
    request.tolerance_percent =
        request.parts ? PARTS_DEFAULT_TOLERANCE_PERCENT : default_tolerance_percent(request.eseries_code);
    std::string rule;
    if (tolerance_option->count())
        read_number_at_least_0(tolerance, &request.tolerance_percent, &rule); // its check admitted it
    return fewest_outcome::run;
}
