#include "command_line.h"

#include "target_argument.h"
#include "version.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>

namespace {

const char DESCRIPTION[] =
    "Lists every pair of standard preferred-value resistors whose series or parallel combination\n"
    "lies within a tolerance of each target, with the combined value, its error in percent and the\n"
    "power in each resistor at an applied voltage, as the window program's log does.\n";

const char FOOTER[] = "  rescombo-cli [OPTIONS] TARGET...\n"
                      "  rescombo-cli [OPTIONS] --import FILE     (FILE may be - for standard input)\n"
                      "\n"
                      "A TARGET is a whole number of ohms from 1 to 10999999, written as on a schematic:\n"
                      "4700, 04700, 4k7, 4.7k, 47K, 1M, 2M2, 470R, 1k00.";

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

} // namespace

command_line_outcome read_command_line(int argc, const char* const* argv, lookup_request& request,
                                       std::string& text) {
    CLI::App app(DESCRIPTION, "rescombo-cli");
    app.footer(FOOTER);
    std::string connection = "series";
    std::string eseries = "E24";
    std::string format = "text";
    double tolerance = 0;
    std::vector<std::string> targets;
    app.add_option("-c,--connection", connection, "how the two resistors are joined")
        ->type_name("series|parallel")
        ->check(CLI::IsMember({"series", "parallel"}).description(""))
        ->capture_default_str();
    app.add_option("-e,--eseries", eseries, "preferred-value series, E24 or E24+E96 (any case)")
        ->type_name("NAME")
        ->check(series_name())
        ->capture_default_str();
    CLI::Option* tolerance_option =
        app.add_option("-t,--tolerance", tolerance, "in percent [default: 1 for E24, 0.1 for E24+E96]")
            ->type_name("PERCENT")
            ->check(non_negative_number());
    app.add_option("--voltage", request.voltage, "applied voltage")
        ->type_name("VOLTS")
        ->check(non_negative_number())
        ->capture_default_str();
    app.add_option("-f,--format", format, "the report's lines, or one CSV row a result")
        ->type_name("text|csv")
        ->check(CLI::IsMember({"text", "csv"}).description(""))
        ->capture_default_str();
    CLI::Option* import_option = app.add_option("-i,--import", request.import_path,
                                                "looks up each target of FILE, as File / Import does")
                                     ->type_name("FILE");
    app.add_option("TARGET", targets, "target resistance")->type_name("");
    app.set_version_flag("--version", std::string("rescombo-cli ") + VERSION_TEXT);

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
    if (targets.empty() && !request.import) {
        text = "no target: give one or more targets, or --import FILE";
        return command_line_outcome::usage_error;
    }
    if (!targets.empty() && request.import) {
        text = "targets and --import together: give one or the other";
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
    request.series_code = series_code_by_name(eseries.c_str());
    request.tolerance_percent =
        tolerance_option->count() ? tolerance : default_tolerance_percent(request.series_code);
    request.format = format == "csv" ? output_format::csv : output_format::text;
    return command_line_outcome::run;
}
