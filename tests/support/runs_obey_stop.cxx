/*
 * Runs an import of a fixture file with a watch that refuses to go on at any progress report, and
 * checks how run ends.
 */
#include "runs_obey_stop.h"

#include "run.h"
#include "set_holding.h"

#include <string>

namespace {

class no_output : public report_sink {
public:
    void put_line(const char*) override {}
};

class stop_at_once : public run_watch {
public:
    bool progress(const run_progress&) override { return false; }
};

} // namespace

bool runs_obey_a_stop() {
    request r;
    r.import = true;
    r.import_path = std::string(FIXTURES_DIR) + "/import_example.txt";
    held_set set;
    if (!hold_request_set(r, set, nullptr))
        return false;
    no_output sink;
    stop_at_once watch;
    run_result result;
    std::string error;
    // A run that fails for another reason does not count as obeying the stop.
    return !run(r, set, sink, &result, &error, &watch) && result.failure == run_failure::stopped;
}
