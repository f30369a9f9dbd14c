// A request for the fewest values run through the one path, in process: the report into the sink,
// a watch that stops the search, and a line's own tolerance carried by its target.
#include "fewest_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the report's lines and the notes apart, each in the order received. The text is copied
// into strings, so the tests can read it after the run has ended.
class kept_lines : public report_sink {
public:
    void put_line(const char* line) override { lines.push_back(line); }
    void put_note(const char* line) override { notes.push_back(line); }
    std::vector<std::string> lines;
    std::vector<std::string> notes;
};

// Answers false to the first progress it hears, which asks the run to stop. The progress is stored
// before the answer, so heard has an entry even when the search ends at once.
class stop_at_once : public run_watch {
public:
    bool progress(const run_progress& now) override {
        heard.push_back(now);
        return false;
    }
    std::vector<run_progress> heard;
};

// Makes an E6 request with the default tolerance. The default is worked out from the request
// itself, so the fields it may look at are set first. Tests that change the series afterwards keep
// the tolerance set here.
request fewest_of(std::vector<request_target> targets) {
    request r;
    r.fewest = true;
    r.eseries_code = SERIES_E6;
    r.tolerance_percent = default_tolerance_percent_of(r);
    r.targets = std::move(targets);
    return r;
}

// What one run leaves behind: its return value, its result and error text, and what it wrote to
// the sink.
struct ran {
    bool whole;
    run_result result;
    std::string error;
    kept_lines sink;
};

// Returns nothing and fills out instead, because ASSERT_TRUE can only be used in a function
// returning void.
void run_it(const request& r, ran& out, run_watch* watch = nullptr) {
    // The search is handed over before run is called, so that a request with fewest set has one to
    // use.
    provide_fewest_search(run_fewest);
    held_set set;
    ASSERT_TRUE(hold_request_set(r, set, nullptr));
    out.whole = run(r, set, out.sink, &out.result, &out.error, watch);
}

} // namespace

TEST(FewestRequest, RunsThroughTheOnePathIntoTheSink) {
    ran out;
    // 4.6 ohms is 10 | 10 within its own 10 %; at the request's 1 % it would need another value.
    run_it(fewest_of({{20000, "", false, {}}, {4600, "R2", true, {false, false, false, 10, 0}}}), out);
    EXPECT_TRUE(out.whole) << out.error;
    // One value serves both targets: 10 + 10 is 20 exactly, and 10 | 10 is 5, which is 0.4 above
    // 4.6, or 8.70 %. The header still shows the request's 1 %, not R2's own tolerance.
    const std::vector<std::string> expected = {
        "FEWEST VALUES  E6  +/-  1.00%  series or parallel  2 targets",
        "Values: 1  10",
        "Proven fewest.",
        "                 20  series        10      10         20.0   err=  0.00%",
        "R2              4.6  parallel      10      10        5.000   err=  8.70%",
    };
    EXPECT_EQ(out.sink.lines, expected);
}

TEST(FewestRequest, AStoppedSearchStillWritesItsBestAnswerAndSaysItStopped) {
    ran out;
    stop_at_once watch;
    // Too many targets for the greedy answer to be proven fewest without the solver.
    std::vector<request_target> targets;
    // A fixed recurrence, so that every run has the same targets: 10, 10320, 739930 and so on,
    // between 10 and 990009 ohms. The largest product is about 1.02e9, which fits even a 32-bit
    // long.
    for (long t = 0, ohms = 10; t < 60; t++, ohms = ohms * 1031 % 990000 + 10)
        targets.push_back({ohms * 1000, "", false, {}});
    request r = fewest_of(targets);
    r.eseries_code = SERIES_E24;
    r.format = output_format::csv;
    run_it(r, out, &watch);
    // A stopped run reports failure although its report is written, so a caller has to look at
    // result.failure to tell this from a run without an answer.
    EXPECT_FALSE(out.whole);
    EXPECT_EQ(out.result.failure, run_failure::stopped);
    // Stops the test here if no progress was heard, since back() on an empty vector is undefined.
    ASSERT_FALSE(watch.heard.empty());
    EXPECT_EQ(watch.heard.back().what, run_progress::stage::fewest);
    ASSERT_EQ(out.sink.lines.size(), 61u) << "the CSV header and a row a target";
    EXPECT_EQ(out.sink.lines[0], "label,target,form,r1,r2,combined,error_percent");
}

// The targets come only from the imported file, which yields none. The run has to fail with its
// own code and text, and without writing a header for an empty report.
TEST(FewestRequest, NoTargetsReadIsItsOwnFailure) {
    ran out;
    request r = fewest_of({});
    r.import = true;
    r.import_path = std::string(FIXTURES_DIR) + "/import_empty.txt";
    run_it(r, out);
    EXPECT_FALSE(out.whole);
    EXPECT_EQ(out.result.failure, run_failure::no_targets);
    EXPECT_EQ(out.error, "no targets");
    EXPECT_TRUE(out.sink.lines.empty());
}

TEST(FewestRequest, ABoardsSummaryIsANoteBeforeTheReport) {
    ran out;
    request r = fewest_of({});
    r.eseries_code = SERIES_E24;
    r.bom = true;
    r.bom_path = std::string(FIXTURES_DIR) + "/fewest_bom.csv";
    run_it(r, out);
    EXPECT_TRUE(out.whole) << out.error;
    // The skipped part is named with its reason, and the three targets counted here are the three
    // in the report's header below.
    const std::vector<std::string> notes = {"BOM: 9 resistors, 3 targets, 1 skipped:",
                                            "  R5: 'abc': not a resistance"};
    EXPECT_EQ(out.sink.notes, notes);
    // The summary goes through put_note, so the first of the lines is still the report's header.
    ASSERT_FALSE(out.sink.lines.empty());
    EXPECT_EQ(out.sink.lines[0], "FEWEST VALUES  E24  +/-  1.00%  series or parallel  3 targets");
}
