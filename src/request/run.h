// One path for every front end: a request run over a held set, its report written into a sink.
#pragma once

#include "import_file.h"
#include "report_sink.h"
#include "request.h"
#include "run_watch.h"
#include "set_holding.h"

#include <cstdio>
#include <string>

// Why a run stopped short; the reports written before stay written.
enum class run_failure {
    none,
    import_file,      // the import file could not be opened or read: error names it and why
    networks_listed,  // a report would list more than NETWORKS_LISTED_MAX networks: error counts them
    stopped,          // the watch asked to stop: error is the line that says where
    other_file,       // a file of held values or a bill of materials could not be read: error says why
    no_targets,       // a search for the fewest values read no target
    no_fewest_search, // a search for the fewest values, in a program that has none
};

struct run_result {
    run_failure failure = run_failure::none;
    // What an import read: the targets looked up and the lines skipped.
    import_summary summary;
};

// Runs the request over the set held (which must already be the request's set): a CSV header
// first when the format is CSV, then the report of each target in turn, or the divider's. Returns
// false, with result->failure and *error saying why, when the run stopped short. A watch, if
// given, hears of the run's progress and may stop it.
bool run(const request& r, held_set& set, report_sink& sink, run_result* result, std::string* error,
         run_watch* watch = nullptr);

// The search for the fewest values, which run() hands a fewest request to. The solver is large, so
// only the programs that link the search provide it, once at start-up; run() refuses a fewest
// request elsewhere.
typedef bool (*fewest_search_run)(const request& r, held_set& set, report_sink& sink, run_result* result,
                                  std::string* error, run_watch* watch);
void provide_fewest_search(fewest_search_run search);

// Opens the import file of a request ("-": standard input) and names it as messages do; null with
// errno set when it cannot be opened.
std::FILE* open_import_file(const request& r, std::string* name);
void close_import_file(const request& r, std::FILE* file);

// A failure's reason from errno: a read that failed without saying why still fails.
std::string reason_text(int reason);
