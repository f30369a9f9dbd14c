// One request run into a sink, as every front end runs it: what stops a run, and what it writes.
#include "divider_report.h"
#include "lookup_report.h"
#include "network4_report.h"
#include "network_report.h"
#include "query_text.h"
#include "run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Keeps the lines a run writes in their order and ignores report boundaries, for tests that look
// only at the text.
class kept_lines : public report_sink {
public:
    void put_line(const char* line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// Targets are given in whole ohms and stored in milliohms, so 470 becomes 470000; the factor is 64
// bits wide, which keeps the product from overflowing where long has 32 bits. Labels stay empty,
// and every field not set here keeps the request's own default, so a test sets its format, limit
// or divider afterwards.
request lookup_of(int eseries_code, resistor_count resistors, double tolerance_percent,
                  std::vector<long> targets) {
    request r;
    r.eseries_code = eseries_code;
    r.resistors = resistors;
    r.tolerance_percent = written_decimal(tolerance_percent);
    const std::int64_t MILLIOHMS_PER_OHM = 1000;
    for (long ohms : targets)
        r.targets.push_back({ohms * MILLIOHMS_PER_OHM, ""});
    return r;
}

// rfind with position 0 can match only at the very start, so the rest of a long line is not
// searched.
bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

} // namespace

// The three targets stand for before, at and after the failure: 1 gets its report, 1000 has too
// many networks to list, and 2000 must not be reached, since run returns at the first failure.
TEST(Run, ReportTooLargeToListStopsTheRunWithItsReasonAndKeepsTheReportsBefore) {
    // Every network of three within 50 % of 1000 ohms in E192: tens of millions, listed with no limit.
    request r = lookup_of(SERIES_E192, resistor_count::three, 50, {1, 1000, 2000});
    // A limit of 0 asks for every network, which is what brings the cap on listed networks into
    // play.
    r.limit = 0;
    held_set set;
    ASSERT_TRUE(hold_request_set(r, set, nullptr));
    kept_lines sink;
    run_result result;
    std::string error;
    EXPECT_FALSE(run(r, set, sink, &result, &error));
    EXPECT_EQ(result.failure, run_failure::networks_listed);
    EXPECT_EQ(error, "target 1000: 53640583 networks lie within tolerance; a report lists at most 1000000");
    ASSERT_FALSE(sink.lines.empty());
    int headers = 0;
    // Each text report opens with one line starting with SERIES, so adding up the matches counts
    // the reports.
    for (const std::string& line : sink.lines)
        headers += starts_with(line, "SERIES");
    EXPECT_EQ(headers, 1) << "the first target's report alone";
    // The first header must carry target 1, so the one report kept is the first target's and not
    // that of 2000.
    EXPECT_NE(sink.lines.front().find(" 1    +/-"), std::string::npos) << sink.lines.front();
}

TEST(Run, ImportFileThatCannotBeOpenedIsNamedWithItsReasonAndNothingIsWritten) {
    request r = lookup_of(SERIES_E24, resistor_count::two, 1, {});
    r.import = true;
    // Holding the set succeeds all the same: the path matters only once run opens the file, and
    // the failure is expected from there. The end of the message is the system's own text for a
    // missing file.
    r.import_path = "/nonexistent/targets.txt";
    held_set set;
    ASSERT_TRUE(hold_request_set(r, set, nullptr));
    kept_lines sink;
    run_result result;
    std::string error;
    EXPECT_FALSE(run(r, set, sink, &result, &error));
    EXPECT_EQ(result.failure, run_failure::import_file);
    EXPECT_EQ(error, "/nonexistent/targets.txt: No such file or directory");
    EXPECT_TRUE(sink.lines.empty());
}

// Each report kind has a header of its own, so the four kinds are run one by one with three
// targets each; a header written per target would turn up again among the later rows.
TEST(Run, CsvHasOneHeaderBeforeTheRowsOfEveryTarget) {
    struct csv_case {
        const char* name;
        resistor_count resistors;
        bool divider;
        const char* header;
    };
    const csv_case cases[] = {
        {"pairs", resistor_count::two, false, CSV_HEADER},
        {"three", resistor_count::three, false, NETWORK_CSV_HEADER},
        {"four", resistor_count::four, false, NETWORK4_CSV_HEADER},
        {"divider", resistor_count::two, true, DIVIDER_CSV_HEADER},
    };
    for (const csv_case& c : cases) {
        SCOPED_TRACE(c.name);
        request r = lookup_of(SERIES_E12, c.resistors, 1, {470, 1000, 3300});
        r.format = output_format::csv;
        r.limit = 5;
        r.divider = c.divider;
        // The inputs are filled for all four cases, but r.divider is set only in the last.
        ASSERT_TRUE(divider_query_of(5, 3.3, 5, "1000", "1000000", 1, &r.divider_inputs));
        held_set set;
        ASSERT_TRUE(hold_request_set(r, set, nullptr));
        kept_lines sink;
        ASSERT_TRUE(run(r, set, sink, nullptr, nullptr));
        // A header and at least two rows are needed, or the loop below would prove little.
        ASSERT_GT(sink.lines.size(), 2u);
        EXPECT_EQ(sink.lines.front(), c.header);
        for (std::size_t i = 1; i < sink.lines.size(); i++)
            EXPECT_NE(sink.lines[i], c.header) << "line " << i;
    }
}

namespace {

// Each report's lines between its begin and its end, as the window's log counts them.
class recorded_reports : public report_sink {
public:
    // Sorts each line by whether a report is open, so a line written between reports shows up in
    // outside instead of being credited to a neighbour.
    void put_line(const char* line) override {
        if (open)
            reports.back().push_back(line);
        else
            outside.push_back(line);
    }
    // The entry is added here and not at the first line, so a report begun but left empty still
    // counts in reports.size().
    void begin_report() override {
        EXPECT_FALSE(open) << "a report begun inside another";
        open = true;
        reports.emplace_back();
    }
    // Only the flag is cleared; a run that gave up without ending its report would leave open
    // true, which the tests can check afterwards.
    void end_report() override {
        EXPECT_TRUE(open) << "a report ended that was not begun";
        open = false;
    }
    bool open = false;
    std::vector<std::vector<std::string>> reports;
    std::vector<std::string> outside; // the CSV header
};

// Says stop once `stop_when` holds; remembers what it heard.
class stopping_watch : public run_watch {
public:
    explicit stopping_watch(std::function<bool(const run_progress&)> stop_when)
        : stop_when(std::move(stop_when)) {}
    // The return value means "go on", the opposite of stop_when. Recording comes first, so
    // heard.back() is the very call that stopped the run.
    bool progress(const run_progress& now) override {
        heard.push_back(now);
        return !stop_when(now);
    }
    std::function<bool(const run_progress&)> stop_when;
    std::vector<run_progress> heard;
};

// Target i is 1000 + i ohms with the label Ri, so a report's place in the output gives its label:
// the third line of the file, "1001 R1", belongs to reports[1]. The leading # line must not count
// as a target. Each call writes the same path anew.
std::string targets_file(int count) {
    const std::string path = ::testing::TempDir() + "run_test_targets.txt";
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fprintf(file, "# a line that is no target\n");
    for (int i = 0; i < count; i++)
        std::fprintf(file, "%d R%d\n", 1000 + i, i);
    std::fclose(file);
    return path;
}

} // namespace

// The watch stops the run while target 1201 is being worked on, so exactly 1200 whole reports, R0
// to R1199, must remain and nothing of R1200.
TEST(Run, ImportStoppedMidwayLeavesWholeReportsAndSaysHowFarItCame) {
    const std::string path = targets_file(3000);
    for (const output_format format : {output_format::text, output_format::csv}) {
        SCOPED_TRACE(format == output_format::csv ? "csv" : "text");
        request r = lookup_of(SERIES_E24, resistor_count::three, 1, {});
        r.import = true;
        r.import_path = path;
        r.format = format;
        held_set set;
        ASSERT_TRUE(hold_request_set(r, set, nullptr));
        recorded_reports sink;
        // Midway through the report of the 1201st target.
        stopping_watch watch(
            [](const run_progress& now) { return now.targets_done == 1200 && now.fraction > 0; });
        run_result result;
        std::string error;
        EXPECT_FALSE(run(r, set, sink, &result, &error, &watch));
        EXPECT_EQ(result.failure, run_failure::stopped);
        EXPECT_EQ(error, "Stopped after 1200 of 3000 targets.");
        EXPECT_FALSE(sink.open);
        ASSERT_EQ(sink.reports.size(), 1200u);
        for (std::size_t i = 0; i < sink.reports.size(); i++) {
            const std::vector<std::string>& report = sink.reports[i];
            const std::string label = "R" + std::to_string(i);
            ASSERT_FALSE(report.empty());
            if (format == output_format::text) {
                // The spaces around the label keep R1 from matching R10 or R100.
                EXPECT_NE(report.front().find(" " + label + " "), std::string::npos) << report.front();
                EXPECT_EQ(report.front().rfind("SERIES", 0), 0u);
            }
            if (format == output_format::csv) {
                for (const std::string& line : report)
                    EXPECT_EQ(line.rfind("series," + label + ",", 0), 0u) << line;
            }
        }
        // CSV has its header outside every report, once for the whole import; text writes nothing
        // between reports.
        EXPECT_EQ(sink.outside.size(), format == output_format::csv ? 1u : 0u);
        ASSERT_FALSE(watch.heard.empty());
        EXPECT_EQ(watch.heard.back().what, run_progress::stage::importing);
        EXPECT_EQ(watch.heard.back().resistors, 3);
        EXPECT_EQ(watch.heard.back().targets_total, 3000);
    }
}

// The stop comes when the second search has passed 0.3, so 1000 is already reported, 2200 is named
// in the error and 4700 is never begun.
TEST(Run, LookupStoppedDuringItsSearchWritesNothingOfItAndNamesTheTarget) {
    request r = lookup_of(SERIES_E24, resistor_count::four, 1, {1000, 2200, 4700});
    held_set set;
    ASSERT_TRUE(hold_request_set(r, set, nullptr));
    recorded_reports sink;
    stopping_watch watch([](const run_progress& now) { return now.targets_done == 1 && now.fraction > 0.3; });
    run_result result;
    std::string error;
    EXPECT_FALSE(run(r, set, sink, &result, &error, &watch));
    EXPECT_EQ(result.failure, run_failure::stopped);
    EXPECT_EQ(error, "Stopped: no report for 2200.");
    // An entry is added as soon as a report begins, so a size of 1 also shows that none was begun
    // for 2200.
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_NE(sink.reports[0].front().find("1000"), std::string::npos);
    EXPECT_GT(sink.reports[0].size(), 1u);
}

// The same request runs twice over one held set, without a watch and then with one that never says
// stop, and the lines must agree. The fractions heard must not fall within a target and must
// finish at exactly 1.
TEST(Run, WatchThatNeverStopsChangesNoLineAndHearsEachLookupToItsEnd) {
    struct watched_case {
        const char* name;
        resistor_count resistors;
        int limit;
        bool divider;
    };
    const watched_case cases[] = {
        {"pairs", resistor_count::two, 100, false},
        {"best", resistor_count::best, 3, false},
        {"three, counted first", resistor_count::three, 0, false},
        {"four", resistor_count::four, 100, false},
        {"divider", resistor_count::two, 100, true},
    };
    for (const watched_case& c : cases) {
        SCOPED_TRACE(c.name);
        request r = lookup_of(SERIES_E24, c.resistors, 1, {470, 1000});
        r.limit = c.limit;
        r.divider = c.divider;
        ASSERT_TRUE(divider_query_of(5, 3.3, 5, "1k", "1M", 1, &r.divider_inputs));
        held_set set;
        ASSERT_TRUE(hold_request_set(r, set, nullptr));
        kept_lines plain, watched;
        ASSERT_TRUE(run(r, set, plain, nullptr, nullptr));
        stopping_watch watch([](const run_progress&) { return false; });
        ASSERT_TRUE(run(r, set, watched, nullptr, nullptr, &watch));
        EXPECT_EQ(watched.lines, plain.lines);
        ASSERT_FALSE(watch.heard.empty());
        double last = 0;
        for (const run_progress& now : watch.heard) {
            // Fractions start over with the second target: after 0.4 and 1 for 470, a 0.1 for 1000
            // is no step back. Without this reset the check below would fail there.
            if (now.targets_done == 1 && last == 1)
                last = 0; // the next target's lookup begins
            EXPECT_GE(now.fraction, last);
            last = now.fraction;
        }
        EXPECT_EQ(watch.heard.back().fraction, 1);
        EXPECT_EQ(watch.heard.back().what,
                  c.divider ? run_progress::stage::divider : run_progress::stage::lookup);
    }
}

// The search for the fewest values is linked only into the programs that provide it.
TEST(Run, FewestRequestIsRefusedWithItsReasonWhereNoSearchIsProvided) {
    request r = lookup_of(SERIES_E24, resistor_count::two, 1, {1000});
    r.fewest = true;
    held_set set;
    // The set is held as for any other lookup; the refusal is expected from run, before a line
    // reaches the sink.
    ASSERT_TRUE(hold_request_set(r, set, nullptr));
    kept_lines sink;
    run_result result;
    std::string error;
    EXPECT_FALSE(run(r, set, sink, &result, &error));
    EXPECT_EQ(result.failure, run_failure::no_fewest_search);
    EXPECT_EQ(error, "the search for the fewest values is not part of this program");
    EXPECT_TRUE(sink.lines.empty());
}
