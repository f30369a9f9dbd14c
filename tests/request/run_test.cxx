// One request run into a sink, as every front end runs it: what stops a run, and what it writes.
#include "divider_report.h"
#include "lookup_report.h"
#include "network4_report.h"
#include "network_report.h"
#include "run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class kept_lines : public report_sink {
public:
    void put_line(const char* line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

request lookup_of(int eseries_code, resistor_count resistors, double tolerance_percent,
                  std::vector<long> targets) {
    request r;
    r.eseries_code = eseries_code;
    r.resistors = resistors;
    r.tolerance_percent = decimal_as_typed(tolerance_percent);
    const std::int64_t MILLIOHMS_PER_OHM = 1000;
    for (long ohms : targets)
        r.targets.push_back({ohms * MILLIOHMS_PER_OHM, ""});
    return r;
}

bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

} // namespace

TEST(Run, ReportTooLargeToListStopsTheRunWithItsReasonAndKeepsTheReportsBefore) {
    // Every network of three within 50 % of 1000 ohms in E192: tens of millions, listed with no limit.
    request r = lookup_of(SERIES_E192, resistor_count::three, 50, {1, 1000, 2000});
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
    for (const std::string& line : sink.lines)
        headers += starts_with(line, "SERIES");
    EXPECT_EQ(headers, 1) << "the first target's report alone";
    EXPECT_NE(sink.lines.front().find(" 1    +/-"), std::string::npos) << sink.lines.front();
}

TEST(Run, ImportFileThatCannotBeOpenedIsNamedWithItsReasonAndNothingIsWritten) {
    request r = lookup_of(SERIES_E24, resistor_count::two, 1, {});
    r.import = true;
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
        r.divider_inputs = {5, 3.3, 5, 1000, 1000000, 1};
        held_set set;
        ASSERT_TRUE(hold_request_set(r, set, nullptr));
        kept_lines sink;
        ASSERT_TRUE(run(r, set, sink, nullptr, nullptr));
        ASSERT_GT(sink.lines.size(), 2u);
        EXPECT_EQ(sink.lines.front(), c.header);
        for (std::size_t i = 1; i < sink.lines.size(); i++)
            EXPECT_NE(sink.lines[i], c.header) << "line " << i;
    }
}
