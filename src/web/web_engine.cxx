// The web page's engine: the page hands over its settings as the address's key=value pairs, and
// one run gives the report's lines and the CSV that rescombo-cli gives for the same inputs, made by
// the same report functions, CSV writers and target checks. The set's table is kept between runs, so
// that a new target typed over the same set costs a lookup, not a rebuild.
#include "best_report.h"
#include "combination_table.h"
#include "divider_fields.h"
#include "import_file.h"
#include "network_guard.h"
#include "number_text.h"
#include "option_rules.h"
#include "page_progress.h"
#include "page_set.h"
#include "page_settings.h"
#include "preferred_values.h"
#include "quick_run.h"
#include "request.h"
#include "run.h"
#include "set_holding.h"
#include "span_text.h"
#include "target_value.h"
#include "version.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// What the page offers, in the order shown.
const int OFFERED_ESERIES[] = {SERIES_E6,  SERIES_E12, SERIES_E24, SERIES_E24_E96,
                               SERIES_E48, SERIES_E96, SERIES_E192};
const char* const OFFERED_RESISTOR_COUNTS[] = {"2", "3", "4", "best"};

// What every front end takes for a setting not given.
const request defaults;

// Kept between runs, so that an unchanged set and connection are not built again.
held_set page_set;

bool read_limit(int& limit) { return read_setting("limit", "Limit", defaults.limit, whole_count, limit); }

class text_sink : public report_sink {
public:
    explicit text_sink(std::string& text) : text_(text) {}
    void put_line(const char* line) override { text_.append(line).push_back('\n'); }

private:
    std::string& text_;
};

// Tells the page how far a run has come, as a percent of both of run_both's passes.
class page_watch : public run_watch {
public:
    void start_pass(int pass) { pass_ = pass; }
    bool progress(const run_progress& now) override {
        if (!pace_.due())
            return true;
        const double of_pass = now.what == run_progress::stage::importing && now.targets_total > 0
                                   ? (now.targets_done + now.fraction) / now.targets_total
                                   : now.fraction;
        post_progress(std::to_string(static_cast<int>((pass_ + of_pass) * 100 / PASSES)) + " %");
        return true;
    }

private:
    static const int PASSES = 2;
    int pass_ = 0;
    progress_pace pace_;
};

// Runs r into the report's text and again into its CSV; a run refused says why in the page's words.
bool run_both(request r) {
    text_sink text(output.text), csv(output.csv);
    std::string error;
    run_result result;
    page_watch watch;
    r.format = output_format::text;
    if (!run(r, page_set, text, &result, &error, &watch))
        return refuse(result.failure == run_failure::networks_listed
                          ? error + ": give a smaller limit or tolerance"
                          : error);
    r.format = output_format::csv;
    watch.start_pass(1);
    return run(r, page_set, csv, &result, &error, &watch) || refuse(error);
}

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

// Checks the divider's fields by the core's rules and in its order, each refusal naming the page's
// field, and fills query when every field keeps its rule.
bool read_divider(divider_query& query) {
    static const divider_texts names = {"Vin",       "Vout",      "Tolerance",
                                        "Total min", "Total max", "Part tolerance"};
    const divider_texts texts = {setting_text("vin", shown_default(DIVIDER_DEFAULT_VIN)),
                                 setting_text("vout", shown_default(DIVIDER_DEFAULT_VOUT)),
                                 setting_text("tol", shown_default(DIVIDER_DEFAULT_TOLERANCE_PERCENT)),
                                 setting_text("tmin", DIVIDER_DEFAULT_TOTAL_MIN),
                                 setting_text("tmax", DIVIDER_DEFAULT_TOTAL_MAX),
                                 setting_text("ptol", shown_default(DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT))};
    field_refusal refused;
    return read_divider_fields(texts, names, &query, &refused) ||
           refuse(refusal(refused.field, refused.text, as_broken(refused.rule)));
}

bool run_divider() {
    request r;
    r.divider = true;
    if (!read_divider(r.divider_inputs) || !read_limit(r.limit) || !use_page_set(r, page_set))
        return false;
    return run_both(r);
}

// Reads every setting of a lookup but its targets into r, refusing one that breaks its rule.
bool read_lookup_settings(request& r) {
    const std::string* connection = setting("c");
    if (connection && *connection != "series" && *connection != "parallel")
        return refuse(refusal("Connection", *connection, "is not series or parallel"));
    r.series = !connection || *connection == "series";
    const std::string* resistors = setting("n");
    if (resistors && std::none_of(std::begin(OFFERED_RESISTOR_COUNTS), std::end(OFFERED_RESISTOR_COUNTS),
                                  [&](const char* count) { return *resistors == count; }))
        return refuse(refusal("Resistors", *resistors, "is not a number of resistors offered"));
    r.resistors = !resistors             ? resistor_count::two
                  : *resistors == "best" ? resistor_count::best
                                         : static_cast<resistor_count>(std::stoi(*resistors));
    if (!use_page_set(r, page_set) ||
        !read_setting("v", "Voltage", DEFAULT_VOLTAGE, number_at_least_0, r.voltage) ||
        !read_setting("tol", "Tolerance", default_tolerance_percent_of(r), number_at_least_0,
                      r.tolerance_percent) ||
        !read_limit(r.limit))
        return false;
    if (r.resistors == resistor_count::best) {
        // A block lists at most the limit: never every network.
        if (!setting("limit"))
            r.limit = BEST_DEFAULT_LIMIT;
        else if (r.limit == 0 || r.limit > NETWORKS_LISTED_MAX)
            return refuse(refusal("Limit", *setting("limit"),
                                  "is not from 1 to " + std::to_string(NETWORKS_LISTED_MAX) + " for Best"));
    }
    return true;
}

// Reads a lookup of the target into r; false when there is no target (the page shows its form
// alone) or a setting is refused.
bool read_lookup(request& r) {
    const std::string* word = setting("t");
    if (!word)
        return false;
    typed_target typed;
    text_refusal refused;
    if (!read_target_text(word->c_str(), LABEL_MAX, &typed, &refused))
        return refuse(target_refusal(*word, refused));
    if (!read_lookup_settings(r))
        return false;
    r.targets.push_back({typed.milliohms, typed.label});
    return true;
}

bool run_lookup() {
    request r;
    return read_lookup(r) && run_both(r);
}

void take_listed_target(std::int64_t milliohms, const char* label, void* targets) {
    static_cast<std::vector<request_target>*>(targets)->push_back({milliohms, label});
}

std::string list_summary;

} // namespace

extern "C" {

// Runs the settings (web_set): t, tol, v, c, e, span, n, limit, parts, mode, vin, vout, tmin, tmax, ptol.
// Returns 1 with the report and the CSV ready, or 0 with no report: the message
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

// 1 when web_run would end at once (quick_run.h): a pair lookup over a small set, whose table is
// built now if need be, or settings refused, or no target yet. The page runs such a run on its
// own thread, sparing a worker's round trip; any other goes to its worker.
EMSCRIPTEN_KEEPALIVE int web_ends_at_once() {
    if (setting("mode"))
        return 0;
    request r;
    return !read_lookup(r) || ends_at_once_building(r, page_set) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* web_version() { return VERSION_TEXT; }

// What the page offers and shows in its empty fields, one "key=value" a line: the series in the
// order offered ("e=E24", with "tol:E24=1" its tolerance), their spans ("span=0.1-10M"), the
// resistor counts ("n=3"), and the command line's value for every other setting not given.
EMSCRIPTEN_KEEPALIVE const char* web_choices() {
    static std::string text;
    if (!text.empty())
        return text.c_str();
    char line[64];
    for (const int code : OFFERED_ESERIES) {
        std::snprintf(line, sizeof line, "e=%s\ntol:%s=%g\n", eseries_name(code), eseries_name(code),
                      decimal_double(default_tolerance_percent(code)));
        text += line;
    }
    std::snprintf(line, sizeof line, "tol:parts=%g\n", decimal_double(PARTS_DEFAULT_TOLERANCE_PERCENT));
    text += line;
    for (const value_span span : offered_spans())
        text.append("span=").append(span_text(span)).push_back('\n');
    for (const char* count : OFFERED_RESISTOR_COUNTS)
        text.append("n=").append(count).push_back('\n');
    std::snprintf(line, sizeof line, "v=%g\nlimit=%d\nvin=%g\nvout=%g\ntol:divider=%g\nptol=%g\n",
                  decimal_double(DEFAULT_VOLTAGE), defaults.limit, DIVIDER_DEFAULT_VIN, DIVIDER_DEFAULT_VOUT,
                  DIVIDER_DEFAULT_TOLERANCE_PERCENT, DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT);
    text += line;
    text.append("tmin=")
        .append(DIVIDER_DEFAULT_TOTAL_MIN)
        .append("\ntmax=")
        .append(DIVIDER_DEFAULT_TOTAL_MAX);
    text.push_back('\n');
    return text.c_str();
}
}

extern "C" {

// Runs the settings for every target of list (the text of an import file): the reports one after
// another and one CSV, as rescombo-cli --import gives them. Returns 1 with the report, the CSV and
// the summary (web_list_summary) ready, or 0 with the message of the setting refused.
EMSCRIPTEN_KEEPALIVE int web_run_list(const char* list) {
    output = run_output();
    std::vector<request_target> targets;
    import_summary summary;
    // A memory stream of no bytes is refused: an empty list is read as a list of no lines.
    const std::size_t size = std::strlen(list);
    std::FILE* file = size ? fmemopen(const_cast<char*>(list), size, "rb") : nullptr;
    if (file) {
        read_import_file(file, take_listed_target, &targets, summary);
        std::fclose(file);
    }
    list_summary = import_summary_line(summary);
    request r;
    bool ran = read_lookup_settings(r);
    if (ran) {
        r.targets = targets;
        ran = run_both(r);
    }
    if (!ran) {
        output.text.clear();
        output.csv.clear();
    }
    return ran ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* web_list_summary() { return list_summary.c_str(); }
}
