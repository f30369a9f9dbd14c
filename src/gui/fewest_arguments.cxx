/*
 * Turns the window's text fields into the search program's argument list, and puts that program's
 * messages into the window's words. fewest_arguments() has fewest_request_of() check the fields
 * into a request, stopping at the first one refused, and only a complete request is turned into
 * words. The caller adds the program's path in front.
 */
#include "fewest_arguments.h"

#include "fewest_words.h"
#include "number_text.h"
#include "option_rules.h"
#include "request.h"

namespace {

const char WINDOW_NAME[] = "Fewest Values";
// The program's messages start with the command line's name.
const char PROGRAM_PREFIX[] = "rescombo-cli: ";

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    // The second search must succeed, as a non-blank was found above. For "  10 " first is 2 and
    // the last non-blank is 3, so 2 characters are kept.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Returns false in each case, so that a check can refuse and leave in one statement.
bool refused(const char* field, const std::string& rule, const std::string& text, std::string* refusal) {
    *refusal = std::string("!") + field + ": " + rule + ": " + text;
    return false;
}

bool ends_with(const std::string& text, const std::string& tail) {
    // The size test comes first because the subtraction would wrap round for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The fields as the request the program is to run, each read by the rule the command line keeps.
bool fewest_request_of(const fewest_fields& fields, request& r, std::string* refusal) {
    const std::string targets = trimmed(fields.targets_path);
    if (targets.empty()) {
        *refusal = std::string("!") + WINDOW_NAME + ": choose a file of targets or a bill of materials";
        return false;
    }
    std::string rule;
    if (!read_number_at_least_0(fields.tolerance, &r.tolerance_percent, &rule))
        return refused("Tolerance%", rule, fields.tolerance, refusal);
    if (!read_whole_number_from_1(trimmed(fields.seconds), FEWEST_SECONDS_MAX, &r.seconds, &rule))
        return refused("Seconds", rule, fields.seconds, refusal);
    const std::string value_cost = trimmed(fields.value_cost);
    // A blank cost is no error: r.value_cost keeps the value a new request has.
    if (!value_cost.empty() && !read_whole_number_from_1(value_cost, VALUE_COST_MAX, &r.value_cost, &rule))
        return refused("Value cost", rule, fields.value_cost, refusal);
    r.fewest = true;
    // These endings select a bill of materials; a path with another ending, such as .txt, is taken
    // as a list of targets.
    r.bom = ends_with(targets, ".csv") || ends_with(targets, ".CSV") || ends_with(targets, ".kicad_sch");
    r.import = !r.bom;
    (r.bom ? r.bom_path : r.import_path) = targets;
    // The pair is series, then parallel: "either" gives {true, true}, "series" {true, false} and
    // "parallel" {false, true}.
    r.allowed = {fields.connection != "parallel", fields.connection != "series"};
    r.parts = fields.set_option == "--parts";
    if (r.parts)
        r.parts_path = fields.set_value;
    else
        r.eseries_code = eseries_code_by_name(fields.set_value.c_str());
    // An empty span leaves the request's own default in place.
    if (!fields.span.empty())
        decades_span(fields.span, r.span);
    r.have_path = trimmed(fields.held_path);
    r.have = !r.have_path.empty();
    return true;
}

} // namespace

bool fewest_arguments(const fewest_fields& fields, std::vector<std::string>& arguments,
                      std::string* refusal) {
    request r;
    if (!fewest_request_of(fields, r, refusal))
        return false;
    arguments = fewest_words(r);
    return true;
}

std::string fewest_log_line(const std::string& line) {
    // sizeof counts the closing zero, hence the - 1. "rescombo-cli: no targets" becomes "!Fewest
    // Values: no targets"; a line without the prefix passes unchanged.
    if (line.compare(0, sizeof PROGRAM_PREFIX - 1, PROGRAM_PREFIX) == 0)
        return std::string("!") + WINDOW_NAME + ": " + line.substr(sizeof PROGRAM_PREFIX - 1);
    return line;
}
