#include "fewest_arguments.h"

#include <cmath>
#include <cstdlib>

namespace {

const char WINDOW_NAME[] = "Fewest Values";
// The program's messages start with the command line's name.
const char PROGRAM_PREFIX[] = "rescombo-cli: ";
const int SECONDS_MAX = 86400;
const int VALUE_COST_MAX = 1000;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool whole_number(const std::string& text, int most) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long number = std::strtol(text.c_str(), nullptr, 10);
    return number >= 1 && number <= most;
}

// The tolerance as typed, with a decimal comma read as a point; empty when it is not a number.
std::string tolerance_word(const std::string& typed, std::string* reason) {
    std::string word = trimmed(typed);
    for (char& c : word)
        if (c == ',')
            c = '.';
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || word.find_first_not_of("0123456789.+-eE") != std::string::npos) {
        *reason = "not a number";
        return "";
    }
    if (!std::isfinite(value)) {
        *reason = "not finite";
        return "";
    }
    if (value < 0) {
        *reason = "below 0";
        return "";
    }
    return word;
}

std::string refused(const char* field, const std::string& reason, const std::string& text) {
    return std::string("!") + field + ": " + reason + ": " + text;
}

} // namespace

bool fewest_arguments(const fewest_fields& fields, std::vector<std::string>& arguments,
                      std::string* refusal) {
    const std::string targets = trimmed(fields.targets_path);
    if (targets.empty()) {
        *refusal = std::string("!") + WINDOW_NAME + ": choose a file of targets or a bill of materials";
        return false;
    }
    std::string reason;
    const std::string tolerance = tolerance_word(fields.tolerance, &reason);
    if (tolerance.empty()) {
        *refusal = refused("Tolerance%", reason, fields.tolerance);
        return false;
    }
    const std::string seconds = trimmed(fields.seconds);
    if (!whole_number(seconds, SECONDS_MAX)) {
        *refusal =
            refused("Seconds", "not a whole number from 1 to " + std::to_string(SECONDS_MAX), fields.seconds);
        return false;
    }
    const std::string value_cost = trimmed(fields.value_cost);
    if (!value_cost.empty() && !whole_number(value_cost, VALUE_COST_MAX)) {
        *refusal = refused("Value cost", "not a whole number from 1 to " + std::to_string(VALUE_COST_MAX),
                           fields.value_cost);
        return false;
    }
    const auto ends_with = [&](const char* end) {
        const std::string tail = end;
        return targets.size() >= tail.size() &&
               targets.compare(targets.size() - tail.size(), tail.size(), tail) == 0;
    };
    const bool bom = ends_with(".csv") || ends_with(".CSV") || ends_with(".kicad_sch");
    arguments = {"fewest",
                 bom ? "--bom" : "--import",
                 targets,
                 "--tolerance",
                 tolerance,
                 "--connection",
                 fields.connection == "either" ? "any" : fields.connection,
                 "--seconds",
                 seconds,
                 fields.set_option,
                 fields.set_value};
    if (!fields.span.empty()) {
        arguments.push_back("--span");
        arguments.push_back(fields.span);
    }
    const std::string held = trimmed(fields.held_path);
    if (!held.empty()) {
        arguments.push_back("--have");
        arguments.push_back(held);
    }
    if (!value_cost.empty()) {
        arguments.push_back("--value-cost");
        arguments.push_back(value_cost);
    }
    return true;
}

std::string fewest_log_line(const std::string& line) {
    if (line.compare(0, sizeof PROGRAM_PREFIX - 1, PROGRAM_PREFIX) == 0)
        return std::string("!") + WINDOW_NAME + ": " + line.substr(sizeof PROGRAM_PREFIX - 1);
    return line;
}
