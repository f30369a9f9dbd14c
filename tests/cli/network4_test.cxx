// Networks of four resistors on the real rescombo-cli: the text reports, CSV rows that read as the
// report's lines, and the closest lines that have no rows.
#include "cli_run.h"
#include "expected_output.h"
#include "preferred_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string NETWORK4_HEADER_ROW = "connection,label,target,tolerance,voltage,form,r1,r2,r3,r4,combined,"
                                        "error_percent,p1_mw,p2_mw,p3_mw,p4_mw";

// The arguments and the settings state the same lookup twice, once for the program and once for
// expected_text; the targets repeat the arguments in plain ohms, 4k7 as 4700. A change to one must
// be made in the others.
struct report_case {
    std::vector<std::string> arguments;
    lookup_settings settings;
    std::vector<std::string> targets;
};

class CliFourResistors : public ::testing::TestWithParam<report_case> {};

TEST_P(CliFourResistors, WritesTheReportsOfTheWindow) {
    const report_case c = GetParam();
    const cli_result result = run_cli(c.arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected_text(c.settings, c.targets));
}

// In the settings the fifth value is the number of resistors and the sixth the limit. The parts
// file case passes 0 for the series, which use_set ignores when a file is named.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliFourResistors,
    ::testing::Values(
        report_case{{"-r", "4", "-e", "E12", "4k7", "1234"}, {SERIES_E12, true, 1, 3.3, 4}, {"4700", "1234"}},
        report_case{
            {"-r", "4", "-c", "parallel", "-e", "E24", "-t", "0.1", "-l", "7", "--voltage", "12", "10k"},
            {SERIES_E24, false, 0.1, 12, 4, 7},
            {"10000"}},
        // None within: the closest below and above.
        report_case{
            {"-r", "4", "-e", "E6", "-t", "0.0001", "1234"}, {SERIES_E6, true, 0.0001, 3.3, 4}, {"1234"}},
        report_case{{"-r", "4", "-p", FIXTURES_DIR "/parts_twenty.txt", "-t", "0.5", "-l", "0", "333"},
                    {0, true, 0.5, 3.3, 4, 0, FIXTURES_DIR "/parts_twenty.txt"},
                    {"333"}}));

TEST(CliFourResistors, CsvRowsFollowTheTextReportLineByLine) {
    const std::vector<std::string> arguments = {"-r", "4", "-e", "E12", "-t", "0.1", "1234", "47"};
    const std::vector<std::string> lines = lines_of(run_cli(arguments).out);
    std::vector<std::string> csv_arguments = arguments;
    csv_arguments.insert(csv_arguments.begin(), {"--format", "csv"});
    const cli_result csv = run_cli(csv_arguments);
    EXPECT_EQ(csv.status, 0) << csv.err;

    // The expected rows are built from the text report as strings, not numbers, so the CSV must
    // show the same digits.
    std::vector<std::string> expected = {NETWORK4_HEADER_ROW};
    std::string header;
    for (const std::string& line : lines) {
        char connection[16], target[16], tolerance[16], voltage[16];
        char form[16], r[4][16], combined[16], error[16], p[4][16];
        // Four conversions mark the heading line of a target. A network line has no +/- after its
        // second word, so it stops at two and goes on to the next branch. Widths of 15 leave room
        // for the terminator in the 16-byte buffers.
        if (std::sscanf(line.c_str(), "%15s %15s +/- %15[^%]%% Vapp= %15s", connection, target, tolerance,
                        voltage) == 4) {
            // The two commas leave the label empty, as these targets have none. The prefix serves
            // the network lines up to the next heading.
            header = std::string(connection[0] == 'S' ? "series" : "parallel") + ",," + target + "," +
                     tolerance + "," + voltage + ",";
        } else if (line.rfind("...and ", 0) != 0) {
            ASSERT_EQ(
                std::sscanf(line.c_str(),
                            "%15s %15s %15s %15s %15s %15s err= %15[^%]%% %15[^m]mW %15[^m]mW %15[^m]mW "
                            "%15[^m]mW",
                            form, r[0], r[1], r[2], r[3], combined, error, p[0], p[1], p[2], p[3]),
                11)
                << line;
            expected.push_back(header + form + "," + r[0] + "," + r[1] + "," + r[2] + "," + r[3] + "," +
                               combined + "," + error + "," + p[0] + "," + p[1] + "," + p[2] + "," + p[3]);
        }
    }
    // One header row and 100 networks for each of the two targets; the count also stops two empty
    // outputs from passing as equal.
    EXPECT_EQ(expected.size(), 1u + 100 + 100);
    EXPECT_EQ(lines_of(csv.out), expected);
}

TEST(CliFourResistors, ClosestLinesOutsideTheToleranceHaveNoRows) {
    const cli_result text = run_cli({"-r", "4", "-e", "E6", "-t", "0.0001", "1234"});
    const std::vector<std::string> lines = lines_of(text.out);
    ASSERT_EQ(lines.size(), 4u) << text.out;
    EXPECT_EQ(lines[1], "No network within tolerance; the closest:");

    // The added 1k is a target that does fit, so the run also shows that rows are still written
    // after a target without one.
    const cli_result csv = run_cli({"-r", "4", "-e", "E6", "-t", "0.0001", "-f", "csv", "1234", "1k"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    // 1234 has no row; the eleven networks of exactly 1000 ohms have one each.
    const std::vector<std::string> rows = lines_of(csv.out);
    ASSERT_EQ(rows.size(), 1u + 11) << csv.out;
    EXPECT_EQ(rows[0], NETWORK4_HEADER_ROW);
    // The current is 3.3 V / 1000 ohms = 3.3 mA, so a 330 ohm part takes 3.59 mW and the 10 ohm
    // part 0.11 mW.
    EXPECT_EQ(rows[1], "series,,1000,0.0001,3.30,R1+R2+R3+R4,330,330,330,10,1000.0,0.00,3.59,3.59,3.59,0.11");
}

} // namespace
