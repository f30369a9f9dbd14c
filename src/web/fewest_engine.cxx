// The page's search for the fewest values: a module of its own, with the SAT solver, which the page
// loads only when Fewest values is first used. The list is read as rescombo-cli fewest --import
// reads a file, and the report and CSV are made by the same functions, so that both give the same
// report for the same inputs when both prove their answer.
#include "fewest_run.h"
#include "import_file.h"
#include "page_progress.h"
#include "page_set.h"
#include "page_settings.h"
#include "request.h"
#include "set_holding.h"
#include "target_list.h"

#include <emscripten/emscripten.h>

#include <algorithm>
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

// The list's targets, as an import file's, each with its own tolerance where its line gives one:
// an empty list gives none and no summary.
void read_list(request& r) {
    const std::string* text = setting("list");
    if (!text)
        return;
    target_list list;
    std::FILE* file = fmemopen(const_cast<char*>(text->data()), text->size(), "rb");
    if (file) {
        read_target_list(file, list);
        std::fclose(file);
    }
    for (const listed_target& target : list.targets)
        r.targets.push_back(
            {target.milliohms, target.label, target.own_tolerance, target.own_tolerance_percent});
    list_summary = import_summary_line(list.summary);
}

// "14 found, at least 11 needed", as the solver reports.
std::string progress_text(long found, long bound) {
    return std::to_string(found) + " found, at least " + std::to_string(bound) + " needed";
}

// The report into the page's text, its rows into the page's CSV.
class page_sink : public report_sink {
public:
    void put_line(const char* line) override { output.text.append(line).push_back('\n'); }
    void put_csv_line(const char* line) override { output.csv.append(line).push_back('\n'); }
};

// Posts the solver's progress at the page's pace, and asks the page, at most every
// STOP_ASKED_EVERY_MS, whether to stop.
class page_watch : public run_watch {
public:
    bool progress(const run_progress& now) override {
        if (now.values_found > 0 && pace_.due())
            post_progress(progress_text(now.values_found, now.values_bound));
        const double ms = emscripten_get_now();
        if (!asked_ && ms - asked_ms_ >= STOP_ASKED_EVERY_MS) {
            asked_ms_ = ms;
            asked_ = page_asks_to_stop();
        }
        return !asked_;
    }

private:
    progress_pace pace_;
    bool asked_ = false;
    double asked_ms_ = emscripten_get_now();
};

bool run_fewest_request() {
    request r;
    r.fewest = true;
    held_set set;
    if (!use_page_set(r, set) || !read_connections(r.allowed) ||
        !read_setting("tol", "Tolerance", default_tolerance_percent_of(r), number_at_least_0,
                      r.tolerance_percent) ||
        !read_setting("sec", "Seconds", FEWEST_DEFAULT_SECONDS, seconds_in_range, r.seconds))
        return false;
    read_list(r);
    if (r.targets.empty()) // with no list at all, the page shows its form alone
        return setting("list") ? refuse("no targets") : false;
    page_sink sink;
    page_watch watch;
    run_result result;
    std::string error;
    if (run(r, set, sink, &result, &error, &watch))
        return true;
    // Stopped: the best found so far, and the time it took, as rescombo-cli fewest says after Ctrl+C.
    stopped = result.failure == run_failure::stopped;
    return stopped || refuse(error);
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
    provide_fewest_search(run_fewest);
    const bool ran = run_fewest_request();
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
