// The web page's engine: the page hands over its settings as the address's key=value pairs, and
// one run gives the report's lines and the CSV that rescombo-cli gives for the same inputs, made by
// the same report functions, CSV writers and target checks. The set's table is kept between runs, so
// that a new target typed over the same set costs a lookup, not a rebuild.
#include "closest_first.h"
#include "combination_table.h"
#include "command_line.h"
#include "divider_report.h"
#include "divider_search.h"
#include "import_file.h"
#include "lookup_query.h"
#include "lookup_report.h"
#include "lookup_run.h"
#include "network4_report.h"
#include "network_count.h"
#include "network_report.h"
#include "network_search.h"
#include "option_rules.h"
#include "parts_file.h"
#include "preferred_values.h"
#include "target_value.h"
#include "version.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// What the page offers, in the order shown.
const int OFFERED_SERIES[] = {SERIES_E6,  SERIES_E12, SERIES_E24, SERIES_E24_E96,
                              SERIES_E48, SERIES_E96, SERIES_E192};
const char* const OFFERED_RESISTOR_COUNTS[] = {"2", "3", "4"};

// What rescombo-cli takes for an option not given.
const lookup_request command_line_defaults;

std::map<std::string, std::string> settings;

struct run_output {
    std::string text;
    std::string csv;
    std::string message;
};
run_output output;

// What the set in force was built from, so that an unchanged set is not built again.
std::string set_source;
int table_mode = -1; // the connection of the pair table in force; -1: none built for this set
std::vector<std::int32_t> set_members;

const std::string* setting(const char* key) {
    const auto found = settings.find(key);
    return found == settings.end() || found->second.empty() ? nullptr : &found->second;
}

bool refuse(const std::string& message) {
    output.message = message;
    return false;
}

// Reads one setting by the command line's rule for its option; a value that breaks the rule is
// refused in the command line's words, with the page's name for the field.
template <typename Value>
bool read_setting(const char* key, const char* field, Value fallback,
                  std::string (*rule)(const std::string&, Value&), Value& value) {
    const std::string* text = setting(key);
    value = fallback;
    if (!text)
        return true;
    const std::string broken = rule(*text, value);
    return broken.empty() || refuse(refusal(field, *text, broken));
}

bool read_limit(int& limit) {
    return read_setting("limit", "Limit", command_line_defaults.limit, whole_count, limit);
}

// Makes the page's set (its parts list, or else its series) the set in force. A refused parts list
// leaves the set in force as it was.
bool use_page_set(int& series_code) {
    const std::string* parts = setting("parts");
    series_code = SERIES_PARTS;
    if (!parts) {
        const std::string* name = setting("e");
        series_code = name ? series_code_by_name(name->c_str()) : command_line_defaults.series_code;
        if (!series_code)
            return refuse(refusal("Series", *name, "is not a series offered"));
    }
    const std::string source = parts ? "parts\n" + *parts : series_name(series_code);
    if (source == set_source)
        return true;
    if (parts) {
        std::vector<std::int32_t> tenths;
        std::string error;
        if (!read_parts_text("parts", parts->data(), parts->size(), tenths, error))
            return refuse(error);
        res_hold_parts(tenths.data(), static_cast<int>(tenths.size()));
    }
    res_create_set(series_code);
    set_source = source;
    table_mode = -1;
    set_members = res_set_members();
    return true;
}

void take_text_line(const char* line, void*) { output.text.append(line).push_back('\n'); }

void take_csv_line(const char* line, void*) { output.csv.append(line).push_back('\n'); }

// A setting as typed, or else its default as the page shows it in the empty field.
std::string setting_text(const char* key, const std::string& fallback) {
    const std::string* text = setting(key);
    return text ? *text : fallback;
}

std::string shown_default(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Checks the divider's fields in the command line's order and by its rules, and fills query when
// every field keeps its rule.
bool read_divider(divider_query& query) {
    double vin = 0, vout = 0, tolerance = 0, part_tolerance = 0;
    if (!read_setting("vin", "Vin", DIVIDER_DEFAULT_VIN, finite_number, vin) ||
        !read_setting("vout", "Vout", DIVIDER_DEFAULT_VOUT, finite_number, vout))
        return false;
    const std::string vout_text = setting_text("vout", shown_default(DIVIDER_DEFAULT_VOUT));
    if (!(vout > 0))
        return refuse(refusal("Vout", vout_text, "is not above 0"));
    if (!(vout < vin))
        return refuse(refusal("Vout", vout_text,
                              "is not below Vin " + setting_text("vin", shown_default(DIVIDER_DEFAULT_VIN))));
    const std::string total_min = setting_text("tmin", DIVIDER_DEFAULT_TOTAL_MIN);
    const std::string total_max = setting_text("tmax", DIVIDER_DEFAULT_TOTAL_MAX);
    long long min_ohms = 0, max_ohms = 0;
    std::string rule;
    if (!(rule = divider_total(total_min, min_ohms)).empty())
        return refuse(refusal("Total min", total_min, rule));
    if (!(rule = divider_total(total_max, max_ohms)).empty())
        return refuse(refusal("Total max", total_max, rule));
    if (min_ohms > max_ohms)
        return refuse(refusal("Total min", total_min, "is above Total max " + total_max));
    if (!read_setting("tol", "Tolerance", DIVIDER_DEFAULT_TOLERANCE_PERCENT, number_at_least_0, tolerance) ||
        !read_setting("ptol", "Part tolerance", DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT, number_at_least_0,
                      part_tolerance))
        return false;
    if (!(part_tolerance < 100))
        return refuse(refusal("Part tolerance",
                              setting_text("ptol", shown_default(DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT)),
                              "is not below 100"));
    const char* refused =
        read_divider_query(vin, vout, tolerance, total_min.c_str(), total_max.c_str(), part_tolerance, query);
    return !refused || refuse(refused);
}

bool run_divider() {
    divider_query query;
    if (!read_divider(query))
        return false;
    int limit = 0;
    if (!read_limit(limit))
        return false;
    int series_code = 0;
    if (!use_page_set(series_code))
        return false;
    const int count = static_cast<int>(set_members.size());
    write_divider_report(query, set_members.data(), count, limit, take_text_line, nullptr);
    output.csv.append(DIVIDER_CSV_HEADER).push_back('\n');
    write_divider_csv_rows(query, set_members.data(), count, limit, take_csv_line, nullptr);
    return true;
}

// A report of networks keeps what it lists in memory; as on the command line, one that would list
// more than NETWORKS_LISTED_MAX networks is refused.
bool networks_listed_fit(int resistors, const lookup_query& query, int limit) {
    if (limit > 0 && limit <= NETWORKS_LISTED_MAX)
        return true;
    const std::int64_t within =
        networks_within(set_members.data(), static_cast<int>(set_members.size()), resistors, query);
    const std::int64_t listed = limit == 0 ? within : std::min<std::int64_t>(within, limit);
    if (listed <= NETWORKS_LISTED_MAX)
        return true;
    return refuse("target " + std::to_string(query.target) + ": " + std::to_string(within) +
                  " networks lie within tolerance; a report lists at most " +
                  std::to_string(NETWORKS_LISTED_MAX) + ": give a smaller limit or tolerance");
}

bool run_lookup() {
    const std::string* word = setting("t");
    if (!word)
        return false; // no target: the page shows its form alone
    std::string trimmed = *word;
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    long target = 0;
    const target_check check = check_target_word(trimmed.c_str(), target);
    if (check != target_check::ok)
        return refuse(target_refusal(trimmed, check));

    const std::string* connection = setting("c");
    if (connection && *connection != "series" && *connection != "parallel")
        return refuse(refusal("Connection", *connection, "is not series or parallel"));
    const bool series = !connection || *connection == "series";
    const std::string* resistors = setting("n");
    if (resistors && std::none_of(std::begin(OFFERED_RESISTOR_COUNTS), std::end(OFFERED_RESISTOR_COUNTS),
                                  [&](const char* count) { return *resistors == count; }))
        return refuse(refusal("Resistors", *resistors, "is not a number of resistors offered"));
    const int count_of_resistors = resistors ? std::stoi(*resistors) : 2;

    int series_code = 0;
    double voltage = 0, tolerance = 0;
    int limit = 0;
    if (!use_page_set(series_code) ||
        !read_setting("v", "Voltage", command_line_defaults.voltage, number_at_least_0, voltage) ||
        !read_setting("tol", "Tolerance",
                      series_code == SERIES_PARTS ? PARTS_DEFAULT_TOLERANCE_PERCENT
                                                  : default_tolerance_percent(series_code),
                      number_at_least_0, tolerance) ||
        !read_limit(limit))
        return false;

    const std::string* label = setting("label");
    const lookup_query query = {static_cast<int>(target), label ? *label : "", tolerance, voltage, series};
    const char* const csv_headers[] = {CSV_HEADER, NETWORK_CSV_HEADER, NETWORK4_CSV_HEADER};
    output.csv.append(csv_headers[count_of_resistors - 2]).push_back('\n');
    if (count_of_resistors >= 3) {
        if (!networks_listed_fit(count_of_resistors, query, limit))
            return false;
        const int count = static_cast<int>(set_members.size());
        const bool four = count_of_resistors == 4;
        (four ? write_network4_report : write_network_report)(set_members.data(), count, query, limit,
                                                              take_text_line, nullptr);
        (four ? write_network4_csv : write_network_csv)(set_members.data(), count, query, limit,
                                                        take_csv_line, nullptr);
        return true;
    }
    if (table_mode != (series ? 1 : 0)) {
        res_create_current_combos(series ? 1 : 0);
        table_mode = series ? 1 : 0;
    }
    write_lookup_report(query, take_text_line, nullptr);
    write_lookup_csv(query, take_csv_line, nullptr);
    return true;
}

} // namespace

extern "C" {

// Forgets every setting: the next run takes the command line's defaults for those not set again.
EMSCRIPTEN_KEEPALIVE void web_clear() { settings.clear(); }

// One of the address's settings: t, tol, v, c, e, n, limit, parts, mode, vin, vout, tmin, tmax,
// ptol. An empty value counts as not given.
EMSCRIPTEN_KEEPALIVE void web_set(const char* key, const char* value) { settings[key] = value; }

// Runs the settings. Returns 1 with the report and the CSV ready, or 0 with no report: the message
// then says why, or is empty when there is nothing to look up yet.
EMSCRIPTEN_KEEPALIVE int web_run() {
    output = run_output();
    const std::string* mode = setting("mode");
    const bool ran = mode && *mode == "divider" ? run_divider() : run_lookup();
    if (!ran) {
        output.text.clear();
        output.csv.clear();
    }
    return ran ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* web_text() { return output.text.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* web_csv() { return output.csv.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* web_message() { return output.message.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* web_version() { return VERSION_TEXT; }

// What the page offers and shows in its empty fields, one "key=value" a line: the series in the
// order offered ("e=E24", with "tol:E24=1" its tolerance), the resistor counts ("n=3"), and the
// command line's value for every other setting not given.
EMSCRIPTEN_KEEPALIVE const char* web_choices() {
    static std::string text;
    if (!text.empty())
        return text.c_str();
    char line[64];
    for (const int code : OFFERED_SERIES) {
        std::snprintf(line, sizeof line, "e=%s\ntol:%s=%g\n", series_name(code), series_name(code),
                      default_tolerance_percent(code));
        text += line;
    }
    std::snprintf(line, sizeof line, "tol:parts=%g\n", PARTS_DEFAULT_TOLERANCE_PERCENT);
    text += line;
    for (const char* count : OFFERED_RESISTOR_COUNTS)
        text.append("n=").append(count).push_back('\n');
    std::snprintf(line, sizeof line, "v=%g\nlimit=%d\nvin=%g\nvout=%g\ntol:divider=%g\nptol=%g\n",
                  command_line_defaults.voltage, command_line_defaults.limit, DIVIDER_DEFAULT_VIN,
                  DIVIDER_DEFAULT_VOUT, DIVIDER_DEFAULT_TOLERANCE_PERCENT,
                  DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT);
    text += line;
    text.append("tmin=")
        .append(DIVIDER_DEFAULT_TOTAL_MIN)
        .append("\ntmax=")
        .append(DIVIDER_DEFAULT_TOTAL_MAX);
    text.push_back('\n');
    return text.c_str();
}
}

namespace {

// A list of targets, read as rescombo-cli --import reads a file: what the list gave so far.
struct list_run {
    run_output whole;
    bool ran = true;
};
std::string list_summary;

void look_up_listed(long ohms, const char* label, void* context) {
    list_run& run = *static_cast<list_run*>(context);
    if (!run.ran)
        return; // a refused lookup ends the list, as it ends the command line's import
    settings["t"] = std::to_string(ohms);
    settings["label"] = label;
    output = run_output();
    run.ran = run_lookup();
    run.whole.message = output.message;
    run.whole.text += output.text;
    // One CSV: the header once.
    run.whole.csv += run.whole.csv.empty() ? output.csv : output.csv.substr(output.csv.find('\n') + 1);
}

} // namespace

extern "C" {

// Runs the settings for every target of list (the text of an import file): the reports one after
// another and one CSV, as rescombo-cli --import gives them. Returns 1 with the report, the CSV and
// the summary (web_list_summary) ready, or 0 with the message of the lookup refused.
EMSCRIPTEN_KEEPALIVE int web_run_list(const char* list) {
    list_run run;
    import_summary summary;
    // A memory stream of no bytes is refused: an empty list is read as a list of no lines.
    const std::size_t size = std::strlen(list);
    std::FILE* file = size ? fmemopen(const_cast<char*>(list), size, "rb") : nullptr;
    if (file) {
        read_import_file(file, look_up_listed, &run, summary);
        std::fclose(file);
    }
    if (run.whole.csv.empty() && run.ran) {
        // No target in the list: the CSV is its header alone, as the command line's is.
        const std::string* resistors = setting("n");
        const bool three = resistors && *resistors == "3", four = resistors && *resistors == "4";
        run.whole.csv.append(four    ? NETWORK4_CSV_HEADER
                             : three ? NETWORK_CSV_HEADER
                                     : CSV_HEADER)
            .push_back('\n');
    }
    output = run.ran ? run.whole : run_output{"", "", run.whole.message};
    list_summary = import_summary_line(summary);
    return run.ran ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* web_list_summary() { return list_summary.c_str(); }
}
