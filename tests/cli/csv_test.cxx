// CSV output: one row for each result line of the text report, its fields the numbers as the
// text shows them, the label quoted as RFC 4180 says where it must be.
#include "cli_run.h"
#include "csv_rows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string HEADER_ROW =
    "connection,label,target,tolerance,voltage,r1,r2,combined,error_percent,p1_mw,p2_mw";

TEST(CliCsv, ImportedLineGivesItsLabelAndNumbersAsTheTextShowsThem) {
    const cli_result result = run_cli({"--format", "csv", "--import", "-"}, "1200 R7\n");
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> rows = lines_of(result.out);
    ASSERT_EQ(rows.size(), 12u) << result.out;
    EXPECT_EQ(rows[0], HEADER_ROW);
    EXPECT_EQ(rows[1], "series,R7,1200,1.00,3.30,680,510,1190.0,-0.83,5.23,3.92");
    EXPECT_EQ(rows[11], "series,R7,1200,1.00,3.30,1200,12,1212.0,1.00,8.90,0.09");
    EXPECT_EQ(result.out.back(), '\n');
}

// Each result line of the text report becomes one row, whose fields are the line's numbers.
TEST(CliCsv, RowsFollowTheTextReportLineByLine) {
    const std::vector<std::string> arguments = {"--connection", "parallel", "--eseries", "E24+E96",
                                                "100",          "4k7",      "1M"};
    const std::vector<std::string> lines = lines_of(run_cli(arguments).out);
    std::vector<std::string> csv_arguments = arguments;
    csv_arguments.insert(csv_arguments.begin(), {"--format", "csv"});
    const std::vector<std::string> rows = lines_of(run_cli(csv_arguments).out);

    std::vector<std::string> expected = {HEADER_ROW};
    std::string target;
    bool outside = false; // the closest lines of a target with none within tolerance have no rows
    for (const std::string& line : lines) {
        char r1[16], r2[16], combined[16], error[16], p1[16], p2[16];
        char header_target[16];
        if (std::sscanf(line.c_str(), "PARALLEL %15s", header_target) == 1) {
            target = header_target;
            outside = false;
        } else if (line == "No combination within tolerance; the closest:" || outside) {
            outside = true;
        } else {
            ASSERT_EQ(std::sscanf(line.c_str(), "%15s %15s %15s err= %15[^%]%% %15[^m]mW %15[^m]mW", r1, r2,
                                  combined, error, p1, p2),
                      6)
                << line;
            char row[160];
            std::snprintf(row, sizeof row, "parallel,,%s,0.10,3.30,%s,%s,%s,%s,%s,%s", target.c_str(), r1, r2,
                          combined, error, p1, p2);
            expected.push_back(row);
        }
    }
    EXPECT_GT(expected.size(), 10u);
    EXPECT_TRUE(outside) << "1M lies above every pair";
    EXPECT_EQ(rows, expected);
}

// The line that counts the networks not listed is no network.
TEST(CliCsv, CountLineOfNetworksHasNoRow) {
    csv_rows rows(3);
    std::string row;
    EXPECT_FALSE(rows.take("SERIES                 1234    +/-  0.10%  Vapp= 3.30 Volts  3 resistors", row));
    EXPECT_FALSE(rows.take("...and 127 more within tolerance.", row));
}

TEST(CliCsv, TargetWithoutResultsHasNoRow) {
    const cli_result result = run_cli({"--format", "csv", "1", "2"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, HEADER_ROW + "\n");
}

struct quoting_case {
    const char* name;
    const char* import_line;
    const char* label_field;
};

class CliCsvLabel : public ::testing::TestWithParam<quoting_case> {};

TEST_P(CliCsvLabel, IsQuotedWhereItMustBe) {
    const cli_result result = run_cli({"--format", "csv", "--import", "-"}, GetParam().import_line);
    const std::vector<std::string> rows = lines_of(result.out);
    ASSERT_GE(rows.size(), 2u) << result.out;
    EXPECT_EQ(rows[1], std::string("series,") + GetParam().label_field +
                           ",1200,1.00,3.30,680,510,1190.0,-0.83,5.23,3.92");
}

INSTANTIATE_TEST_SUITE_P(Cli, CliCsvLabel,
                         ::testing::Values(quoting_case{"None", "1200\n", ""},
                                           quoting_case{"Plain", "1200 R7\n", "R7"},
                                           quoting_case{"Comma", "1200 R7,R8\n", "\"R7,R8\""},
                                           quoting_case{"Quote", "1200 R\"7\n", "\"R\"\"7\""},
                                           quoting_case{"QuoteAndComma", "1200 \"a\",b\n", "\"\"\"a\"\",b\""},
                                           quoting_case{"Semicolon", "1200 R7;R8\n", "R7;R8"}),
                         [](const ::testing::TestParamInfo<quoting_case>& info) { return info.param.name; });

// ---- Rows from report lines, in process: the forms a report line may take ----

struct line_case {
    const char* name;
    const char* header;
    const char* line;
    const char* row;
    int resistors = 2;
};

class CliCsvRow : public ::testing::TestWithParam<line_case> {};

TEST_P(CliCsvRow, TakesEachFieldWhateverItsWidth) {
    csv_rows rows(GetParam().resistors);
    std::string row;
    EXPECT_FALSE(rows.take(GetParam().header, row));
    ASSERT_TRUE(rows.take(GetParam().line, row));
    EXPECT_EQ(row, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliCsvRow,
    ::testing::Values(
        line_case{"Series", "SERIES                 1200    +/-  1.00%  Vapp= 3.30 Volts",
                  "    680       510     1190.0   err= -0.83%    5.23mW   3.92mW",
                  "series,,1200,1.00,3.30,680,510,1190.0,-0.83,5.23,3.92"},
        line_case{"ParallelLabelled", "PARALLEL         R17     1200  +/-  1.00%  Vapp= 3.30 Volts",
                  "   1200   9999999     1200.0   err=  0.00%    9.07mW   0.00mW",
                  "parallel,R17,1200,1.00,3.30,1200,9999999,1200.0,0.00,9.07,0.00"},
        // A member of a series whose values are not whole ohms shows one decimal.
        line_case{"MembersWithADecimal", "SERIES                   20    +/-  1.00%  Vapp= 3.30 Volts",
                  "   10.2       9.8       20.0   err=  0.00%  272.25mW 266.91mW",
                  "series,,20,1.00,3.30,10.2,9.8,20.0,0.00,272.25,266.91"},
        // A wide error joins its "err=", a wide power its neighbour's "mW ".
        line_case{"WideNumbers", "SERIES              1000000    +/- 500.00%  Vapp= 1000.00 Volts",
                  "     10        10       20.0   err=-100.00%  2500000.00mW 2500000.00mW",
                  "series,,1000000,500.00,1000.00,10,10,20.0,-100.00,2500000.00,2500000.00"},
        line_case{"LabelLikeTheSeparator", "SERIES         +/-     1200    +/-  1.00%  Vapp= 3.30 Volts",
                  "   1200         0     1200.0   err=  0.00%    9.07mW   0.00mW",
                  "series,+/-,1200,1.00,3.30,1200,0,1200.0,0.00,9.07,0.00"},
        line_case{"NotANumber", "SERIES                    0    +/-  1.00%  Vapp= 3.30 Volts",
                  "     10         0       10.0   err=   inf%    1.09mW   0.00mW",
                  "series,,0,1.00,3.30,10,0,10.0,inf,1.09,0.00"},
        line_case{"Network", "SERIES                 1234    +/-  0.10%  Vapp= 3.30 Volts  3 resistors",
                  "R1+R2+R3       820     390      24     1234.0   err=  0.00%    5.86mW   2.79mW   0.17mW",
                  "series,,1234,0.10,3.30,R1+R2+R3,820,390,24,1234.0,0.00,5.86,2.79,0.17", 3},
        line_case{
            "NetworkLabelledWithTenths",
            "PARALLEL         R17       20    +/-  0.10%  Vapp= 3.30 Volts  3 resistors",
            "R1|(R2+R3)     40.2      10.2      10.2       20.1   err=  0.50%  270.90mW 266.91mW 266.91mW",
            "parallel,R17,20,0.10,3.30,R1|(R2+R3),40.2,10.2,10.2,20.1,0.50,270.90,266.91,266.91", 3},
        line_case{"NetworkWideNumbers",
                  "SERIES                    5    +/- 150.00%  Vapp= 1000.00 Volts  3 resistors",
                  "R1|R2|R3        10        10      10        3.3   err=-33.33%  100000.00mW 100000.00mW "
                  "100000.00mW",
                  "series,,5,150.00,1000.00,R1|R2|R3,10,10,10,3.3,-33.33,100000.00,100000.00,100000.00", 3}),
    [](const ::testing::TestParamInfo<line_case>& info) { return info.param.name; });

} // namespace
