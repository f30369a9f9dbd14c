// The report's numbers: the tolerance as typed, and each combination's value and error as the exact
// value rounded once, where single precision would show other digits.
#include "fewest_report.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row holds what report_of needs to build a report, and the three texts expected from it:
// header is the first report line, line the fourth, csv_row the whole CSV output. target_ohms is
// in whole ohms while the members in shown are in tenths, so that 4.7 can be written as 47. The
// name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct report_case {
    const char* name;
    double tolerance_percent;
    long target_ohms;
    combination_candidate shown;
    const char* header;
    const char* line;
    const char* csv_row;
};

const report_case REPORT_CASES[] = {
    // 768000 | 115000 = 100022.6500...: single precision holds 100022.6.
    {"ParallelRoundsTheExactValue",
     0.004,
     100023,
     {combination_form::parallel, 7680000, 1150000},
     "FEWEST VALUES  E96  +/-  0.004%  series or parallel  1 target",
     "             100023  parallel  768000  115000     100022.7   err= -0.00%",
     ",100023,parallel,768000,115000,100022.7,-0.00"},
    // 4.7M + 4.7 = 4700004.7: single precision holds 4700004.5.
    {"SeriesKeepsTheTenths",
     1,
     4700003,
     {combination_form::series, 47000000, 47},
     "FEWEST VALUES  E96  +/-  1.00%  series or parallel  1 target",
     "            4700003  series   4700000     4.7    4700004.7   err=  0.00%",
     ",4700003,series,4700000,4.7,4700004.7,0.00"},
    // 22 | 18 = 9.9 exactly, on the edge of 1 %: -1.00 and no other digits.
    {"AnErrorOnTheEdgeIsExact",
     1,
     10,
     {combination_form::parallel, 220, 180},
     "FEWEST VALUES  E96  +/-  1.00%  series or parallel  1 target",
     "                 10  parallel      22      18          9.9   err= -1.00%",
     ",10,parallel,22,18,9.9,-1.00"},
    // %4.2f would show 0.12: the tolerance in force is hidden.
    {"TheToleranceIsShownAsTyped",
     0.125,
     1000,
     {combination_form::single, 9988, 0},
     "FEWEST VALUES  E96  +/-  0.125%  series or parallel  1 target",
     "               1000  single     998.8                998.8   err= -0.12%",
     ",1000,single,998.8,,998.8,-0.12"},
    {"SixDecimalsAtMost",
     0.1234567,
     1000,
     {combination_form::single, 10000, 0},
     "FEWEST VALUES  E96  +/-  0.123457%  series or parallel  1 target",
     "               1000  single      1000               1000.0   err=  0.00%",
     ",1000,single,1000,,1000.0,0.00"},
};

class FewestReportNumbers : public testing::TestWithParam<report_case> {};

// Fills the report by hand, without a search, so that a failure points at the formatting alone.
fewest_report report_of(const report_case& c) {
    fewest_report report{};
    report.set_name = "E96";
    report.tolerance_percent = written_decimal(c.tolerance_percent);
    report.allowed = {true, true};
    report.proven = true;
    // Brings the members to milliohms: 220 in the table is 22 ohms and becomes 22000. The zero r2
    // of a single stays zero.
    const milliohms MILLIOHMS_A_TENTH = 100; // the cases' members are in tenths of an ohm
    combination_candidate shown = c.shown;
    shown.r1 *= MILLIOHMS_A_TENTH;
    shown.r2 *= MILLIOHMS_A_TENTH;
    // The empty label is why each expected CSV row begins with a comma.
    report.targets.push_back({"", c.target_ohms * MILLIOHMS_PER_OHM, true, shown});
    return report;
}

TEST_P(FewestReportNumbers, HeaderAndLineAreExact) {
    const std::vector<std::string> lines = fewest_report_lines(report_of(GetParam()));
    // Must stop the test on failure, since lines[3] is read below. The target's own line comes
    // after the header and two lines about the answer.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], GetParam().header);
    EXPECT_EQ(lines[3], GetParam().line);
}

TEST_P(FewestReportNumbers, CsvRowIsExact) {
    const std::vector<std::string> rows = fewest_csv_rows(report_of(GetParam()));
    // One target gives one row; the column names are not among these rows.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], GetParam().csv_row);
}

// The name is 304 characters long, so a line built in a short fixed buffer would lose the
// tolerance and the target count after it.
TEST(FewestReportHeader, KeepsALongPartsFileNameWhole) {
    fewest_report report = report_of(REPORT_CASES[0]);
    report.set_name = std::string(300, 'p') + ".txt";
    EXPECT_EQ(fewest_report_lines(report)[0],
              "FEWEST VALUES  " + report.set_name + "  +/-  0.004%  series or parallel  1 target");
}

INSTANTIATE_TEST_SUITE_P(Cases, FewestReportNumbers, testing::ValuesIn(REPORT_CASES),
                         [](const testing::TestParamInfo<report_case>& info) { return info.param.name; });

} // namespace
