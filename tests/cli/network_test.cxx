// Networks of three resistors on the real rescombo-cli: CSV rows that read as the text report's
// lines, imports, and the bound on how many networks one report may hold.
#include "cli_run.h"
#include "expected_output.h"
#include "network_guard.h"
#include "preferred_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string NETWORK_HEADER_ROW =
    "connection,label,target,tolerance,voltage,form,r1,r2,r3,combined,error_percent,p1_mw,p2_mw,p3_mw";

TEST(CliNetworks, CsvOfTheCommandInTheHelpStartsWithItsFirstNetwork) {
    const cli_result result = run_cli({"--resistors", "3", "--tolerance", "0.1", "--format", "csv", "1234"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = lines_of(result.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], NETWORK_HEADER_ROW);
    EXPECT_EQ(rows[1], "series,,1234,0.10,3.30,R1+R2+R3,820,390,24,1234.0,0.00,5.86,2.79,0.17");
    // 227 networks lie within 0.1 %: the 100 listed have a row each, the count line none.
    EXPECT_EQ(rows.size(), 101u);
}

// Each listed network of the text report becomes one row, whose fields are the line's numbers.
class CliNetworkCsv : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliNetworkCsv, RowsFollowTheTextReportLineByLine) {
    const std::vector<std::string> lines = lines_of(run_cli(GetParam()).out);
    std::vector<std::string> csv_arguments = GetParam();
    csv_arguments.insert(csv_arguments.begin(), {"--format", "csv"});
    const std::vector<std::string> rows = lines_of(run_cli(csv_arguments).out);

    std::vector<std::string> expected = {NETWORK_HEADER_ROW};
    std::string header;
    for (const std::string& line : lines) {
        char connection[16], target[16], tolerance[16], voltage[16];
        char form[16], r1[16], r2[16], r3[16], combined[16], error[16], p1[16], p2[16], p3[16];
        if (std::sscanf(line.c_str(), "%15s %15s +/- %15[^%]%% Vapp= %15s", connection, target, tolerance,
                        voltage) == 4) {
            header = std::string(connection[0] == 'S' ? "series" : "parallel") + ",," + target + "," +
                     tolerance + "," + voltage + ",";
        } else if (line.rfind("...and ", 0) != 0) {
            ASSERT_EQ(std::sscanf(line.c_str(),
                                  "%15s %15s %15s %15s %15s err= %15[^%]%% %15[^m]mW %15[^m]mW %15[^m]mW",
                                  form, r1, r2, r3, combined, error, p1, p2, p3),
                      9)
                << line;
            expected.push_back(header + form + "," + r1 + "," + r2 + "," + r3 + "," + combined + "," + error +
                               "," + p1 + "," + p2 + "," + p3);
        }
    }
    EXPECT_GT(expected.size(), 10u);
    EXPECT_EQ(rows, expected);
}

INSTANTIATE_TEST_SUITE_P(Cli, CliNetworkCsv,
                         ::testing::Values(std::vector<std::string>{"-r", "3", "-t", "0.1", "1234", "47"},
                                           std::vector<std::string>{"-r", "3", "-c", "parallel", "-e", "E96",
                                                                    "--limit", "0", "4k7"},
                                           // Members with a tenth, and errors wider than their column
                                           // (within 5000 % of 1 ohm every network has an idle part).
                                           std::vector<std::string>{"-r", "3", "-c", "parallel", "-e", "E192",
                                                                    "-t", "2000", "--voltage", "1000", "-l",
                                                                    "30", "1"}));

TEST(CliNetworks, ImportGivesTheReportsOfFileImport) {
    const std::string path = std::string(FIXTURES_DIR) + "/import_example.txt";
    const cli_result result = run_cli({"--resistors", "3", "-e", "E12", "--limit", "7", "--import", path});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected_import_text({SERIES_E12, true, 1, 3.3, 3, 7}, path));
}

TEST(CliNetworks, ImportedLabelIsQuotedInItsRows) {
    const cli_result result = run_cli({"-r", "3", "-t", "0.1", "-f", "csv", "-i", "-"}, "1234 R7,R8\n");
    const std::vector<std::string> rows = lines_of(result.out);
    ASSERT_GE(rows.size(), 2u) << result.out;
    EXPECT_EQ(rows[1], "series,\"R7,R8\",1234,0.10,3.30,R1+R2+R3,820,390,24,1234.0,0.00,5.86,2.79,0.17");
}

// Listing every network of a wide window in E192 would hold hundreds of millions in memory: the
// run ends before that report, the reports before it written. The count is exact: 55.6 + (374000 |
// 1450) lies a hair above 1500 and is not counted.
TEST(CliNetworks, ReportListingTooManyNetworksEndsTheRunWithOne) {
    const cli_result result =
        run_cli({"-r", "3", "-e", "E192", "-t", "50", "--limit", "0", "1", "1000", "330"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, expected_text({SERIES_E192, true, 50, 3.3, 3, 0}, {"1"}));
    EXPECT_EQ(result.err,
              "rescombo-cli: target 1000: 53640583 networks lie within tolerance; a report lists at most " +
                  std::to_string(NETWORKS_LISTED_MAX) + ": give a smaller --limit or --tolerance\n");
}

TEST(CliNetworks, LimitAboveTheBoundIsRefusedOnlyWhereItWouldListMore) {
    const std::string limit = std::to_string(NETWORKS_LISTED_MAX + 1);
    EXPECT_EQ(run_cli({"-r", "3", "-e", "E192", "-t", "0.1", "--limit", limit, "1000"}).status, 0);
    const cli_result result = run_cli({"-r", "3", "-e", "E192", "-t", "50", "--limit", limit, "1000"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
}

} // namespace
