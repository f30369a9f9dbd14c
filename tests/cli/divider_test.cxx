// The divider command of the real rescombo-cli: its report and its CSV rows are the core's for the
// same query, whatever side of the word divider the set, the limit and the format stand.
#include "cli_run.h"
#include "divider_search.h"
#include "expected_output.h"
#include "preferred_values.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The path is joined from adjacent literals, so SAMPLES_DIR must expand to a string literal. The
// parts cases use it twice, as an argument and as the file for the expected report, and both must
// name the same kit.
const std::string SAMPLE_KIT = SAMPLES_DIR "/e12_kit.txt";

// Each case states one query twice: as the command line, and as the values that line should be
// read as. Change both together. For an option left out of the arguments, the value is the default
// the command is expected to apply, such as 1 % tolerance, totals from 1k to 1M, E24 and a limit
// of 100. Cases with a parts file carry 0 as their series code.
struct divider_case {
    const char* name;
    std::vector<std::string> arguments;
    // What the query reads as.
    double vin;
    double vout;
    double tolerance;
    const char* total_min;
    const char* total_max;
    double part_tolerance;
    int eseries_code;
    std::string parts_file;
    int limit;
    divider_output output;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// divider_case. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const divider_case& c, std::ostream* out) { *out << c.name; }

// The plain TESTs below share this name but not the fixture. The instantiation prefix keeps the
// suites apart: the cases run as Cli/CliDivider, the others as CliDivider.
class CliDivider : public ::testing::TestWithParam<divider_case> {};

TEST_P(CliDivider, GivesTheCoresReportForTheSameQuery) {
    const divider_case& c = GetParam();
    divider_query query;
    // An assertion rather than an expectation, because a rejected query would leave nothing
    // meaningful to compare the command's output with.
    ASSERT_TRUE(
        divider_query_of(c.vin, c.vout, c.tolerance, c.total_min, c.total_max, c.part_tolerance, &query));
    const cli_result result = run_cli(c.arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    // The whole output is compared, spacing and line ends included, with a report built in this
    // process from the case's values. An option misread by the command shows up as a difference
    // here, provided it changes the report.
    EXPECT_EQ(result.out, expected_divider(query, c.eseries_code, c.parts_file, c.limit, c.output));
    EXPECT_EQ(result.err, "");
}

// Short names that keep the case table below readable.
const divider_output TEXT = divider_output::text;
const divider_output CSV = divider_output::csv;

// Between them the cases place the shared options before the word, after it and on both sides, in
// long and short spelling, and give the series name in lower case once. NoTotalAdmitsAPair checks
// that an empty search still ends with status 0 and nothing on the error stream. The last argument
// turns each case's name into the test's name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliDivider,
    ::testing::Values(
        divider_case{"Defaults",
                     {"divider", "--vin", "5", "--vout", "3.3"},
                     5,
                     3.3,
                     1,
                     "1k",
                     "1M",
                     1,
                     SERIES_E24,
                     "",
                     100,
                     TEXT},
        // A regulator's feedback pair: Vin the output wanted, Vout the reference.
        divider_case{"Regulator",
                     {"divider", "--vin", "3.3", "--vout", "0.8"},
                     3.3,
                     0.8,
                     1,
                     "1k",
                     "1M",
                     1,
                     SERIES_E24,
                     "",
                     100,
                     TEXT},
        divider_case{"EveryOption",
                     {"divider", "--vin", "12", "--vout", "5", "--tolerance", "0.5", "--total-min", "10k",
                      "--total-max", "100k", "--part-tolerance", "0.1", "--eseries", "E96", "--limit", "5"},
                     12,
                     5,
                     0.5,
                     "10k",
                     "100k",
                     0.1,
                     SERIES_E96,
                     "",
                     5,
                     TEXT},
        divider_case{"ProgramOptionsBeforeTheWord",
                     {"-e", "e192", "--limit", "0", "-f", "text", "divider", "--vin", "5", "--vout", "1",
                      "-t", "0.05"},
                     5,
                     1,
                     0.05,
                     "1k",
                     "1M",
                     1,
                     SERIES_E192,
                     "",
                     0,
                     TEXT},
        divider_case{"NoTotalAdmitsAPair",
                     {"divider", "--vin", "5", "--vout", "2.5", "--total-min", "1", "--total-max", "10"},
                     5,
                     2.5,
                     1,
                     "1",
                     "10",
                     1,
                     SERIES_E24,
                     "",
                     100,
                     TEXT},
        divider_case{"Csv",
                     {"divider", "--vin", "5", "--vout", "3.3", "--format", "csv"},
                     5,
                     3.3,
                     1,
                     "1k",
                     "1M",
                     1,
                     SERIES_E24,
                     "",
                     100,
                     CSV},
        divider_case{"CsvAllOfE12",
                     {"--format", "csv", "divider", "--vin", "9", "--vout", "3", "-t", "5", "--limit", "0",
                      "--eseries", "E12"},
                     9,
                     3,
                     5,
                     "1k",
                     "1M",
                     1,
                     SERIES_E12,
                     "",
                     0,
                     CSV},
        divider_case{"Parts",
                     {"--parts", SAMPLE_KIT, "divider", "--vin", "5", "--vout", "2.5"},
                     5,
                     2.5,
                     1,
                     "1k",
                     "1M",
                     1,
                     0,
                     SAMPLE_KIT,
                     100,
                     TEXT},
        divider_case{
            "PartsCsvAfterTheWord",
            {"divider", "--vin", "3.3", "--vout", "0.8", "-t", "3", "--parts", SAMPLE_KIT, "-f", "csv"},
            3.3,
            0.8,
            3,
            "1k",
            "1M",
            1,
            0,
            SAMPLE_KIT,
            100,
            CSV}),
    [](const ::testing::TestParamInfo<divider_case>& info) { return info.param.name; });

// Matches a complete line, column padding included, wherever it stands, so callers pin a line's
// content but not its position.
bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// 5 V to 3.3 V in E24 at 1 %, parts 1 %: the pair 5k1 over 10k as text and as a row.
TEST(CliDivider, FiveToThreePointThreeListsTheFiveK1OverTenKPair) {
    // Worked through for this pair: 5 × 10000 / 15100 = 3.3113 V, 0.34 % above 3.3, with 5 / 15100
    // A = 331.13 uA flowing. The lowest output has R1 1 % high and R2 1 % low, 5 × 9900 / 15051 =
    // 3.2888 V; the highest is the reverse, 5 × 10100 / 15149 = 3.3336 V.
    const cli_result text = run_cli({"divider", "--vin", "5", "--vout", "3.3"});
    const std::vector<std::string> lines = lines_of(text.out);
    // Needed before lines[0] is read, since indexing an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0],
              "DIVIDER  Vin= 5.000 V  Vout= 3.300 V  +/-  1.00%  total 1000..1000000  parts +/- 1.00%  "
              "(R1 top, R2 bottom)");
    EXPECT_TRUE(holds(lines,
                      "   5100     10000      3.3113 V   err=  0.34%     331.13 uA    0.56mW   1.10mW   "
                      "3.2888..3.3336 V"));

    const std::vector<std::string> rows =
        lines_of(run_cli({"divider", "--vin", "5", "--vout", "3.3", "--format", "csv"}).out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(
        rows[0],
        "vin,vout,tolerance,part_tolerance,r1,r2,out,error_percent,current_ua,p1_mw,p2_mw,out_min,out_max");
    // The same figures as in the text line, now without units or padding, and led by the query's
    // own voltages and tolerances.
    EXPECT_TRUE(holds(rows, "5.000,3.300,1.00,1.00,5100,10000,3.3113,0.34,331.13,0.56,1.10,3.2888,3.3336"));
    // A header each, and one row for each of the 42 pairs.
    EXPECT_EQ(rows.size(), lines.size());
}

TEST(CliDivider, CountLineHasNoRow) {
    // With 42 pairs and a limit of 10, the text has a header, 10 pairs and the count line, 12 in
    // all, and the count reads 42 - 10 = 32. The CSV has just the header and 10 rows, 11 in all.
    const std::vector<std::string> lines =
        lines_of(run_cli({"divider", "--vin", "5", "--vout", "3.3", "-l", "10"}).out);
    const std::vector<std::string> rows =
        lines_of(run_cli({"divider", "--vin", "5", "--vout", "3.3", "-l", "10", "-f", "csv"}).out);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.back(), "...and 32 more within tolerance.");
    EXPECT_EQ(rows.size(), 11u);
}

TEST(CliDivider, HelpNamesItsOptionsAndThoseItShares) {
    // Help has to work without --vin and --vout, and it goes to standard output with status 0.
    const cli_result result = run_cli({"divider", "--help"});
    EXPECT_EQ(result.status, 0);
    // Each option is looked up with both its dashes, so --part-tolerance cannot stand in for a
    // missing --tolerance. EXPECT lets the loop go on and name every option that is absent.
    for (const char* option : {"--vin", "--vout", "--tolerance", "--total-min", "--total-max",
                               "--part-tolerance", "--eseries", "--parts", "--limit", "--format"})
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
}

} // namespace
