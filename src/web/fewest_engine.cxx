// The page's search for the fewest values: a module of its own, with the SAT solver, which the page
// loads only when Fewest values is first used. The list is read as rescombo-cli fewest --import
// reads a file, and the report and CSV are made by the same functions, so that both give the same
// report for the same inputs when both prove their answer.
#include "fewest_list.h"
#include "import_file.h"
#include "page_progress.h"
#include "page_settings.h"
#include "parts_file.h"
#include "preferred_values.h"
#include "request.h"
#include "set_holding.h"
#include "span_text.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The page's words for the connections, as --connection takes them.
const char* const CONNECTION_WORDS[] = {"any", "series", "parallel"};

std::string list_summary;
bool stopped = false; // by the page, before the answer was proven

// The page asks a search to stop through Module.stopAsked (worker_answer.js), at most this often:
// each asking is a request of the worker's own.
const double STOP_ASKED_EVERY_MS = 50;

EM_JS(int, page_asks_to_stop, (), { return Module['stopAsked']() ? 1 : 0; });

bool read_connections(allowed_connections& allowed) {
    const std::string* connection = setting("connect");
    const std::string word = connection ? *connection : CONNECTION_WORDS[0];
    if (std::find(std::begin(CONNECTION_WORDS), std::end(CONNECTION_WORDS), word) ==
        std::end(CONNECTION_WORDS))
        return refuse(refusal("Connection", word, "is not any, series or parallel"));
    allowed = {word != "parallel", word != "series"};
    return true;
}

// A whole number of seconds from 1 to a day.
std::string seconds_in_range(const std::string& text, int& seconds) {
    const std::string broken = whole_count(text, seconds);
    if (!broken.empty() || seconds < 1 || seconds > FEWEST_SECONDS_MAX)
        return "is not a whole number from 1 to " + std::to_string(FEWEST_SECONDS_MAX);
    return "";
}

// The set's values and name, from the parts list (named "parts") or else the series, and the
// tolerance that goes with it when none is given.
bool read_set(fewest_problem& problem, std::string& name, typed_decimal& tolerance) {
    const std::string* parts = setting("parts");
    if (parts) {
        std::string error;
        if (!read_parts_text("parts", parts->data(), parts->size(), problem.set_milliohms, error))
            return refuse(error);
        name = "parts";
        tolerance = PARTS_DEFAULT_TOLERANCE_PERCENT;
        return true;
    }
    const std::string* series = setting("e");
    const int code = series ? eseries_code_by_name(series->c_str()) : SERIES_E24;
    if (!code)
        return refuse(refusal("Series", *series, "is not a series offered"));
    value_span span = DEFAULT_SPAN;
    if (!read_setting("span", "Span", DEFAULT_SPAN, decades_span, span))
        return false;
    held_set set;
    std::string error;
    if (!hold_eseries(set, code, span, &error))
        return refuse(error);
    problem.set_milliohms = set.members;
    name = eseries_name(code);
    if (span != DEFAULT_SPAN)
        name += " " + span_text(span);
    tolerance = default_tolerance_percent(code);
    return true;
}

// The list's targets, as an import file's: an empty list gives none and no summary.
void read_list(target_list& list) {
    const std::string* text = setting("list");
    if (!text)
        return;
    std::FILE* file = fmemopen(const_cast<char*>(text->data()), text->size(), "rb");
    if (file) {
        read_target_list(file, list);
        std::fclose(file);
    }
    list_summary = import_summary_line(list.summary);
}

// "14 found, at least 11 needed", as the solver reports.
std::string progress_text(const fewest_progress& now) {
    return std::to_string(now.found) + " found, at least " + std::to_string(now.bound) + " needed";
}

void put_lines(const std::vector<std::string>& lines, std::string& text) {
    for (const std::string& line : lines)
        text.append(line).push_back('\n');
}

bool run_fewest() {
    const double started = emscripten_get_now();
    fewest_problem problem{{}, {}, {true, true}, {}, 0};
    fewest_report report{{}, {}, {true, true}, {}, false, false, FEWEST_DEFAULT_SECONDS, 0, 0, 0, {}};
    typed_decimal set_tolerance;
    if (!read_set(problem, report.set_name, set_tolerance) || !read_connections(problem.allowed) ||
        !read_setting("tol", "Tolerance", set_tolerance, number_at_least_0, report.tolerance_percent) ||
        !read_setting("sec", "Seconds", FEWEST_DEFAULT_SECONDS, seconds_in_range, report.seconds))
        return false;
    report.allowed = problem.allowed;
    target_list list;
    read_list(list);
    if (list.targets.empty()) // with no list at all, the page shows its form alone
        return setting("list") ? refuse("no targets") : false;
    problem.targets = fewest_targets(list.targets, report.tolerance_percent);

    progress_pace pace;
    bool asked = false;
    double asked_ms = emscripten_get_now();
    const fewest_watch watch{[&asked, &asked_ms] {
                                 const double now = emscripten_get_now();
                                 if (!asked && now - asked_ms >= STOP_ASKED_EVERY_MS) {
                                     asked_ms = now;
                                     asked = page_asks_to_stop();
                                 }
                                 return asked;
                             },
                             [&pace](const fewest_progress& now) {
                                 if (pace.due())
                                     post_progress(progress_text(now));
                             }};
    const double spent = (emscripten_get_now() - started) / 1000;
    const fewest_answer answer =
        find_fewest_values(problem, report.seconds - spent - REPORT_RESERVE_SECONDS, watch);
    // Stopped: the best found so far, and the time it took, as rescombo-cli fewest says after Ctrl+C.
    stopped = asked && !answer.proven;
    if (stopped)
        report.seconds = static_cast<int>(std::ceil((emscripten_get_now() - started) / 1000));
    report_answer(problem, answer, list.targets, report);
    put_lines(fewest_report_lines(report), output.text);
    output.csv.append(FEWEST_CSV_HEADER).push_back('\n');
    put_lines(fewest_csv_rows(report), output.csv);
    return true;
}

} // namespace

extern "C" {

// Runs the settings (web_set): list, tol, connect (any, series, parallel), e, span, parts, sec. Returns 1
// with the report, the CSV and the list's summary ready, or 0 with the message of the setting
// refused; 0 with no message for no list at all.
EMSCRIPTEN_KEEPALIVE int web_run_fewest() {
    output = run_output();
    list_summary.clear();
    stopped = false;
    const bool ran = run_fewest();
    if (!ran) {
        output.text.clear();
        output.csv.clear();
    }
    return ran ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* web_list_summary() { return list_summary.c_str(); }

// 1 when the page stopped the last run before its answer was proven.
EMSCRIPTEN_KEEPALIVE int web_fewest_stopped() { return stopped ? 1 : 0; }

// What the page shows in the empty Seconds field, as "sec=10".
EMSCRIPTEN_KEEPALIVE const char* web_choices() {
    static const std::string text = "sec=" + std::to_string(FEWEST_DEFAULT_SECONDS) + "\n";
    return text.c_str();
}
}
