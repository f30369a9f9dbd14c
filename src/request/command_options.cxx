/*
 * Turns the command line of either program into a request, in stages. One table describes the
 * options; add_command_options registers with CLI11 the ones a program has and binds each to a
 * text slot in typed_options that already holds its default. Once CLI11 has parsed,
 * read_command_options checks those texts and fills the request, and read_command_targets appends
 * the targets. The option pointers stored at registration are what later tell a given option from
 * a default, so registration must come first. fewest_word_position needs the table alone and can
 * run before CLI11 is set up.
 */
#include "command_options.h"

#include "fewest_words.h"
#include "lookup_query.h"
#include "number_text.h"
#include "option_rules.h"
#include "span_text.h"
#include "target_value.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// How one program shows an option; no help: not an option of that program.
struct shown_as {
    // This and help stay null for an option the program lacks. CLI11 takes both as std::string,
    // which cannot be built from null, so such an option must not appear in that program's order
    // list.
    const char* type_name;
    const char* help;
    // Set for the options whose slot add_command_options fills beforehand. The others start as
    // empty text; the tolerance states its default in its help, because that default depends on
    // the set chosen.
    bool shows_default;
};

struct option_definition {
    option_name name;
    // In CLI11's comma-separated form, the short name before the long one; takes_value searches
    // the same text.
    const char* names;
    bool file; // a file name, refused when missing in the option's own words
    shown_as lookups;
    shown_as fewest;
};

const char TOLERANCE_HELP[] = "in percent [default: 1 for E6, E12, E24 and parts, 0.1 for the others]";
const char SPAN_HELP[] = "the decades the series covers: from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms";

const option_definition OPTIONS[] = {
    {option_name::connection,
     "-c,--connection",
     false,
     {"series|parallel", "how the resistors are joined (the outer connection of a network; any case)", true},
     {"series|parallel|any", "which pairs may be used; a single resistor always may", true}},
    {option_name::eseries,
     "-e,--eseries",
     false,
     {"NAME", "preferred-value series: E6, E12, E24, E24+E96, E48, E96 or E192 (any case)", true},
     {"NAME", "the series to take values from: E6, E12, E24, E24+E96, E48, E96 or E192", true}},
    {option_name::span, "--span", false, {"LOWER-UPPER", SPAN_HELP, true}, {"LOWER-UPPER", SPAN_HELP, true}},
    {option_name::parts,
     "-p,--parts",
     true,
     {"FILE", "the values of a parts file as the set, in place of a series", false},
     {"FILE", "take values from a parts file instead", false}},
    {option_name::tolerance,
     "-t,--tolerance",
     false,
     {"PERCENT", TOLERANCE_HELP, false},
     {"PERCENT", TOLERANCE_HELP, false}},
    {option_name::voltage, "--voltage", false, {"VOLTS", "applied voltage", true}, {}},
    {option_name::resistors,
     "-r,--resistors",
     false,
     {"2|3|4|best", "pairs, networks of three or four resistors, or the best of one to four", true},
     {}},
    {option_name::limit,
     "-l,--limit",
     false,
     {"N", "the most networks or divider pairs a report lists, closest first; 0 lists all", true},
     {}},
    {option_name::format,
     "-f,--format",
     false,
     {"text|csv", "the report's lines, or one CSV row a result", true},
     {"text|csv", "the report, or one CSV row a target", true}},
    {option_name::import,
     "-i,--import",
     true,
     {"FILE", "looks up each target of FILE, as File / Import does", false},
     {"FILE", "the targets of FILE, read as File / Import reads them", false}},
    {option_name::have,
     "--have",
     true,
     {},
     {"FILE", "a parts file of values already on the board: they cost nothing", false}},
    {option_name::seconds, "--seconds", false, {}, {"N", "the most the whole search may take", true}},
    {option_name::bom,
     "--bom",
     true,
     {},
     {"FILE", "the resistors of a board: a .kicad_sch schematic, or a bill of materials in CSV", false}},
    {option_name::value_cost,
     "--value-cost",
     false,
     {},
     {"N", "the least N * values + resistors: a value is worth N more resistors placed", false}},
};

// The order of each program's help.
const std::vector<option_name> LOOKUP_ORDER = {
    option_name::connection, option_name::eseries, option_name::span,      option_name::parts,
    option_name::tolerance,  option_name::voltage, option_name::resistors, option_name::limit,
    option_name::format,     option_name::import};
// A place in this list is what gives the fewest program an option: add_command_options walks it
// and takes the fewest texts, so a new option needs both this entry and a filled fewest part in
// OPTIONS.
const std::vector<option_name> FEWEST_ORDER = {
    option_name::eseries,    option_name::span, option_name::parts,     option_name::tolerance,
    option_name::connection, option_name::have, option_name::seconds,   option_name::format,
    option_name::import,     option_name::bom,  option_name::value_cost};

// Each option_name has its entry in OPTIONS, so the loop finds it; the last return only gives
// every path a value. A new option_name needs an entry there too.
const option_definition& definition_of(option_name name) {
    for (const option_definition& definition : OPTIONS)
        if (definition.name == name)
            return definition;
    return OPTIONS[0];
}

const shown_as& shown_in(const option_definition& definition, command_program program) {
    return program == command_program::lookups ? definition.lookups : definition.fewest;
}

// A connection, a series or a format is read in any case, as people write it.
std::string lower_case(std::string text) {
    // Changes ASCII letters alone, whatever the locale.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A default as the help shows it: 3.3, not 3.300000.
std::string shortest_text(double value) {
    // %g keeps at most six significant digits, so 32 characters are ample. The text is more than
    // display: read_command_options parses it as the voltage when --voltage is not given.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string connection_text(const request& r, command_program program) {
    // The two programs hold the connection in different fields: lookups in the series flag, the
    // fewest search in the pair of allowed connections.
    if (program == command_program::lookups)
        return r.series ? "series" : "parallel";
    return connection_word(r.allowed);
}

// An option whose value must be one of a few words, in any case.
struct word_rule {
    option_name name;
    const char* rule;
    // Kept in lower case, since the typed value is lowered before it is looked for here.
    std::vector<std::string> words;
};

} // namespace

bool typed_options::given(option_name name) const {
    // The pointer is null for an option this program never added, as --bom is for lookups, so
    // asking about the other program's option is allowed and gives false.
    const CLI::Option* typed = option(name);
    return typed && typed->count() > 0;
}

void add_command_options(CLI::App& app, command_program program, const request& defaults,
                         typed_options& typed) {
    // Every value is read as text and checked after parsing: the value given last is the one used.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // The slots are filled before add_option binds them, because capture_default_str copies the
    // text a slot holds at that moment. An option left out keeps its default text.
    typed.value(option_name::connection) = connection_text(defaults, program);
    typed.value(option_name::eseries) = eseries_name(defaults.eseries_code);
    typed.value(option_name::span) = span_text(defaults.span);
    typed.value(option_name::voltage) = shortest_text(decimal_double(defaults.voltage));
    typed.value(option_name::resistors) = std::to_string(static_cast<int>(defaults.resistors));
    typed.value(option_name::limit) = std::to_string(defaults.limit);
    typed.value(option_name::format) = defaults.format == output_format::csv ? "csv" : "text";
    typed.value(option_name::seconds) = std::to_string(defaults.seconds);

    const bool lookups = program == command_program::lookups;
    for (const option_name name : lookups ? LOOKUP_ORDER : FEWEST_ORDER) {
        const option_definition& definition = definition_of(name);
        const shown_as& shown = shown_in(definition, program);
        // CLI11 keeps a reference to the slot and writes to it while parsing, so typed must stay
        // alive and in place until parsing is done.
        CLI::Option* option =
            app.add_option(definition.names, typed.value(name), shown.help)->type_name(shown.type_name);
        if (shown.shows_default)
            option->capture_default_str();
        if (definition.file)
            option->expected(0, 1); // a missing name is refused in the option's own words
        // Stored by the option's number; the entries of options this program lacks stay null.
        typed.options[static_cast<int>(name)] = option;
    }
    // Must follow the loop, which stores the pointers used here. Parts, eseries and span are in
    // both order lists, so none of them is null; --bom is added for the fewest program alone,
    // hence the condition on the next exclusion.
    typed.option(option_name::parts)
        ->excludes(typed.option(option_name::eseries))
        ->excludes(typed.option(option_name::span));
    if (!lookups)
        typed.option(option_name::bom)->excludes(typed.option(option_name::import));
    app.add_option("TARGET", typed.targets, "target resistance")->type_name("");
    app.add_flag("-q,--quiet", typed.quiet,
                 lookups ? "no progress line on a terminal's standard error during long work"
                         : "no progress line on a terminal's standard error");
    if (!lookups)
        app.add_flag("--progress", typed.progress,
                     "a line 'progress F N' on standard error each time the best answer (F values) or the "
                     "values needed at least (N) change, for a program that reads it");
}

// Checks come first and the plain copies into r follow, but the number and span readers store into
// r as soon as their own text passes. After a false return r may therefore be partly filled, and
// only the error text is of use; error must not be null.
bool read_command_options(const typed_options& typed, command_program program, int argc,
                          const char* const* argv, request& r, std::string* error) {
    const bool lookups = program == command_program::lookups;
    // typed_name follows the option pointer, so named and refused may be used only for options
    // this program added.
    const auto named = [&](option_name name) { return typed_name(typed.option(name), argc, argv); };
    const auto refused = [&](option_name name, const std::string& rule) {
        *error = one_line(refusal(named(name), typed.value(name), rule));
        return false;
    };
    const std::vector<word_rule> word_rules =
        lookups
            ? std::vector<word_rule>{{option_name::connection,
                                      "is not series or parallel",
                                      {"series", "parallel"}},
                                     {option_name::resistors,
                                      "is not 2, 3, 4 or best",
                                      {"2", "3", "4", "best"}},
                                     {option_name::format, "is not text or csv", {"text", "csv"}}}
            : std::vector<word_rule>{
                  {option_name::connection, "is not series, parallel or any", {"series", "parallel", "any"}},
                  {option_name::format, "is not text or csv", {"text", "csv"}}};
    // No question of given() here: an option left out still holds its default text, which goes
    // through the same check.
    for (const word_rule& rule : word_rules) {
        const std::string& value = typed.value(rule.name);
        if (std::find(rule.words.begin(), rule.words.end(), lower_case(value)) == rule.words.end())
            return refused(rule.name, rule.rule);
    }
    std::string rule;
    // A zero code means the name is not a known series.
    if (!eseries_code_by_name(typed.value(option_name::eseries).c_str()))
        return refused(option_name::eseries, "is not a series: E6, E12, E24, E24+E96, E48, E96 or E192");
    if (!(rule = decades_span(typed.value(option_name::span), r.span)).empty())
        return refused(option_name::span, rule);
    // Limit and voltage have slots with defaults, so reading them unconditionally puts either the
    // typed value or the default into r.
    if (lookups) {
        if (!(rule = whole_count(typed.value(option_name::limit), r.limit)).empty())
            return refused(option_name::limit, rule);
        if (!(rule = number_at_least_0(typed.value(option_name::voltage), r.voltage)).empty())
            return refused(option_name::voltage, rule);
    }
    // The tolerance slot has no default text, so it is read only when given; otherwise the last
    // step of this function chooses the value.
    if (typed.given(option_name::tolerance) &&
        !(rule = number_at_least_0(typed.value(option_name::tolerance), r.tolerance_percent)).empty())
        return refused(option_name::tolerance, rule);
    // A file option accepts zero names when parsed, so one typed without a name arrives here as
    // given but empty. Have and bom need no test of the program, because given() is false for
    // options that were not added.
    for (const option_name file :
         {option_name::import, option_name::parts, option_name::have, option_name::bom})
        if (typed.given(file) && typed.value(file).empty()) {
            *error = named(file) + " needs a file name";
            return false;
        }
    if (!lookups) {
        if (!read_whole_number_from_1(typed.value(option_name::seconds), FEWEST_SECONDS_MAX, &r.seconds,
                                      &rule))
            return refused(option_name::seconds, as_broken(rule));
        // Like the tolerance, the value cost has no default text: when it is not given, r keeps
        // the value it came with.
        if (typed.given(option_name::value_cost) &&
            !read_whole_number_from_1(typed.value(option_name::value_cost), VALUE_COST_MAX, &r.value_cost,
                                      &rule))
            return refused(option_name::value_cost, as_broken(rule));
    }

    r.eseries_code = eseries_code_by_name(typed.value(option_name::eseries).c_str());
    // The paths are copied whether given or not; the flag beside each one tells whether to use it.
    r.parts = typed.given(option_name::parts);
    r.parts_path = typed.value(option_name::parts);
    r.import = typed.given(option_name::import);
    r.import_path = typed.value(option_name::import);
    r.format =
        lower_case(typed.value(option_name::format)) == "csv" ? output_format::csv : output_format::text;
    // Lowered again because the check compared a lowered copy and left the typed text as it was.
    const std::string connection = lower_case(typed.value(option_name::connection));
    if (lookups) {
        r.series = connection == "series";
        const std::string& resistors = typed.value(option_name::resistors);
        r.resistors =
            resistors == "best" ? resistor_count::best : static_cast<resistor_count>(std::stoi(resistors));
    } else {
        r.fewest = true;
        // The word any differs from both and sets both flags; series sets only the first and
        // parallel only the second. connection_word turns the flags back into the same words.
        r.allowed = {connection != "parallel", connection != "series"};
        r.have = typed.given(option_name::have);
        r.have_path = typed.value(option_name::have);
        r.bom = typed.given(option_name::bom);
        r.bom_path = typed.value(option_name::bom);
    }
    // Comes last because the default is worked out from r, whose series and parts must already be
    // set: by the help, 1 percent for E12 or a parts file, 0.1 for E96.
    if (!typed.given(option_name::tolerance))
        r.tolerance_percent = default_tolerance_percent_of(r);
    return true;
}

// Targets are appended in the order typed. Reading stops at the first refusal, and the targets
// before it remain in r.
bool read_command_targets(const typed_options& typed, command_program program, request& r,
                          std::string* error) {
    const std::size_t label_max = program == command_program::lookups ? LABEL_MAX : 0;
    for (const std::string& argument : typed.targets) {
        typed_target target;
        text_refusal refused;
        if (!read_target_text(argument.c_str(), label_max, &target, &refused)) {
            *error = one_line(target_refusal(argument, refused));
            return false;
        }
        r.targets.push_back({target.milliohms, target.label});
    }
    return true;
}

// Walks argv again, since CLI11's option does not say which of its names was used. For "-e E12
// --eseries=E24" it finds -e, then --eseries, and returns the later one. The option's own name is
// the answer when no word matches.
std::string typed_name(const CLI::Option* option, int argc, const char* const* argv) {
    std::string typed = option->get_name();
    for (int i = 1; i < argc; i++) {
        const std::string word = argv[i];
        // Tested before the names, because this word also starts with two dashes; what follows it
        // is a target, whatever it looks like.
        if (word == "--")
            break;
        // A long name ends at its equals sign, so --limit=5 gives --limit. A short one is its
        // first two characters, so -t5 gives -t. A dash before a digit or a point is a negative
        // number and leaves the name empty.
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

std::string one_line(std::string text) {
    // Replaced one for one, so the length stays and a CR LF pair becomes two spaces.
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

namespace {

// Whether a word names an option of either program that takes the next word as its value.
bool takes_value(const std::string& word) {
    for (const option_definition& definition : OPTIONS) {
        // The commas at both ends make only whole names match: "-c" is found in
        // ",-c,--connection,", while "--conn" is not. "--limit=5" is not found either, which is
        // right, as its value is in the same word.
        const std::string names = std::string(",") + definition.names + ",";
        if (names.find("," + word + ",") != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

// For "--limit 5 fewest" the 5 is stepped over and the result is 3; for "--limit=5 fewest" it is
// 2. For "4700 fewest" it is -1, because the first plain word decides.
int fewest_word_position(int argc, const char* const* argv) {
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--") == 0)
            return -1;
        // A lone dash counts as a plain word, not as an option.
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            if (takes_value(argv[i]))
                i++;
            continue;
        }
        return std::strcmp(argv[i], FEWEST_WORD) == 0 ? i : -1;
    }
    return -1;
}
