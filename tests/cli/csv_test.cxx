// CSV output: one row for each result line of the text report, its fields the numbers as the
// text shows them, the label quoted as RFC 4180 says where it must be, and the empty position an
// empty field.
#include "cli_run.h"
#include "combination_table.h"
#include "lookup_report.h"
#include "network_report.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string HEADER_ROW =
    "connection,label,target,tolerance,voltage,r1,r2,combined,error_percent,p1_mw,p2_mw";

// With 11 data rows the header makes 12. In the first, 680 + 510 = 1190, 10 below 1200 and so
// -0.83 %; the last, 1212, sits exactly on the 1.00 % limit and still counts.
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
    // The order matters: 1M has to stay last, because the check on outside after the loop sees
    // only the state that the final target leaves behind.
    const std::vector<std::string> arguments = {"--connection", "parallel", "--eseries", "E24+E96",
                                                "100",          "4k7",      "1M"};
    const std::vector<std::string> lines = lines_of(run_cli(arguments).out);
    std::vector<std::string> csv_arguments = arguments;
    // Putting the format option in front leaves the rest of the command line identical, so the two
    // runs differ in nothing but their output format.
    csv_arguments.insert(csv_arguments.begin(), {"--format", "csv"});
    const std::vector<std::string> rows = lines_of(run_cli(csv_arguments).out);

    std::vector<std::string> expected = {HEADER_ROW};
    std::string target;
    bool outside = false; // the closest lines of a target with none within tolerance have no rows
    // The header test has to come first in this chain. Once outside is set, the second branch
    // swallows every line, and only a new PARALLEL header clears it.
    for (const std::string& line : lines) {
        char r1[16], r2[16], combined[16], error[16], p1[16], p2[16];
        char header_target[16];
        if (std::sscanf(line.c_str(), "PARALLEL %15s", header_target) == 1) {
            target = header_target;
            outside = false;
        } else if (line == "No combination within tolerance; the closest:" || outside) {
            outside = true;
        } else {
            // Widths of 15 leave room for the terminator in the 16-byte buffers. The scansets stop
            // at the percent sign and at the m of mW, so the numbers come out without their units,
            // and the blanks in the format skip the column padding. A line of another shape yields
            // fewer than six conversions and ends the test.
            ASSERT_EQ(std::sscanf(line.c_str(), "%15s %15s %15s err= %15[^%]%% %15[^m]mW %15[^m]mW", r1, r2,
                                  combined, error, p1, p2),
                      6)
                << line;
            // A single resistor's empty position is an empty field, not a number to add up.
            const bool single = std::string(r2) == "9999999";
            // Seven fields of at most 15 characters plus 26 of fixed text come to 131, so no row
            // is cut short.
            char row[160];
            // Tolerance and voltage are literals since the arguments set neither, and the label is
            // empty because these targets come without one. The texts are copied as scanned, never
            // reformatted, so a difference in rounding between the two formats would show.
            std::snprintf(row, sizeof row, "parallel,,%s,0.10,3.30,%s,%s,%s,%s,%s,%s", target.c_str(), r1,
                          single ? "" : r2, combined, error, p1, single ? "" : p2);
            expected.push_back(row);
        }
    }
    // Guards against a vacuous pass: two runs that both gave next to nothing would otherwise
    // compare equal.
    EXPECT_GT(expected.size(), 10u);
    EXPECT_TRUE(outside) << "1M lies above every pair";
    EXPECT_EQ(rows, expected);
}

// The line that counts the networks not listed is no network.
TEST(CliCsv, CountLineOfNetworksHasNoRow) {
    // A limit of 2 gives two rows and the header. Network rows name their topology, then list
    // three members and, at the end, three powers: 820 + 390 + 24 = 1234, hence an error of 0.00.
    const cli_result result = run_cli({"--format", "csv", "--resistors", "3", "--limit", "2", "1234"});
    const std::vector<std::string> rows = lines_of(result.out);
    ASSERT_EQ(rows.size(), 3u) << result.out;
    EXPECT_EQ(rows[1], "series,,1234,1.00,3.30,R1+R2+R3,820,390,24,1234.0,0.00,5.86,2.79,0.17");
}

// Finding nothing is no failure: the status stays 0 and the header is still written, so a reader
// of the output gets a valid, empty table.
TEST(CliCsv, TargetWithoutResultsHasNoRow) {
    const cli_result result = run_cli({"--format", "csv", "1", "2"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, HEADER_ROW + "\n");
}

// import_line is fed to standard input, newline included; label_field is the raw field expected in
// the row, with any enclosing and doubled quotes.
struct quoting_case {
    const char* name;
    const char* import_line;
    const char* label_field;
};

class CliCsvLabel : public ::testing::TestWithParam<quoting_case> {};

TEST_P(CliCsvLabel, IsQuotedWhereItMustBe) {
    const cli_result result = run_cli({"--format", "csv", "--import", "-"}, GetParam().import_line);
    const std::vector<std::string> rows = lines_of(result.out);
    // Stops before rows[1] is read out of range. One row is enough, as each case imports the same
    // target, 1200, and only the label field varies.
    ASSERT_GE(rows.size(), 2u) << result.out;
    EXPECT_EQ(rows[1], std::string("series,") + GetParam().label_field +
                           ",1200,1.00,3.30,680,510,1190.0,-0.83,5.23,3.92");
}

// A comma or a quote makes the field quoted, and inner quotes are doubled, so R"7 becomes "R""7";
// a semicolon needs nothing. In the byte cases, nine digits put C3 tenth and A9 eleventh, so both
// go, while eight digits let the pair fit and only the x is dropped. The x also ends the hex
// escape; a digit or a letter from a to f there would be read as part of it.
INSTANTIATE_TEST_SUITE_P(Cli, CliCsvLabel,
                         ::testing::Values(quoting_case{"None", "1200\n", ""},
                                           quoting_case{"Plain", "1200 R7\n", "R7"},
                                           quoting_case{"Comma", "1200 R7,R8\n", "\"R7,R8\""},
                                           quoting_case{"Quote", "1200 R\"7\n", "\"R\"\"7\""},
                                           quoting_case{"QuoteAndComma", "1200 \"a\",b\n", "\"\"\"a\"\",b\""},
                                           quoting_case{"Semicolon", "1200 R7;R8\n", "R7;R8"},
                                           // Ten bytes at most, never half a character: the tenth
                                           // byte starts a two-byte one, which is left out whole.
                                           quoting_case{"TwoByteCharacterAtTheTenthByte",
                                                        "1200 123456789\xC3\xA9x\n", "123456789"},
                                           quoting_case{"TwoByteCharacterEndingAtTheTenthByte",
                                                        "1200 12345678\xC3\xA9x\n", "12345678\xC3\xA9"}),
                         [](const ::testing::TestParamInfo<quoting_case>& info) { return info.param.name; });

// ---- Rows from result values, in process ----

void collect(const char* line, void* context) {
    // The context must be a vector of strings, as the cast is unchecked. push_back builds a string
    // of its own, so the row outlives the writer's buffer.
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

// The set is created before the combinations, and both calls work on state that res_table() then
// hands out without an argument. Each call therefore sets up the table anew for its own code and
// connection, which must match the query's.
std::vector<std::string> pair_rows(int code, const lookup_query& query) {
    res_create_set(code);
    res_create_current_combos(query.series ? 1 : 0);
    std::vector<std::string> rows;
    write_lookup_csv(*res_table(), query, collect, &rows);
    return rows;
}

TEST(CsvRows, SingleResistorHasEmptySecondMemberAndPower) {
    // The row ends in a comma because the second power is empty too. The lone 1200 takes the full
    // voltage: 3.3² / 1200 W, shown as 9.07 mW. at() throws if there are fewer than five rows.
    EXPECT_EQ(pair_rows(SERIES_E24, query_from_text("1200 R7", 1, 3.3, true)).at(4),
              "series,R7,1200,1.00,3.30,1200,,1200.0,0.00,9.07,");
    const std::vector<std::string> parallel = pair_rows(SERIES_E24, query_from_text("1200", 1, 3.3, false));
    EXPECT_NE(std::find(parallel.begin(), parallel.end(), "parallel,,1200,1.00,3.30,1200,,1200.0,0.00,9.07,"),
              parallel.end());
}

TEST(CsvRows, FieldsShowTheToleranceAsTypedAndEveryDigitExactly) {
    // The cases probe formatting limits. 0.004 keeps its third decimal, though 1 is padded to
    // 1.00. 22 and 18 in parallel give 396 / 40 = 9.9, with 10.89 / 22 W = 495 mW in the first. In
    // the last, 1000 V across 10 ohms is 100 kW, written out in full as 100000000.00 mW, and
    // -99.999 % rounds to -100.00.
    const struct {
        int code;
        lookup_query query;
        const char* row;
    } cases[] = {
        {SERIES_E24, query_from_text("10000", 0.004, 3.3, true),
         "series,,10000,0.004,3.30,10000,,10000.0,0.00,1.09,"},
        {SERIES_E12, query_from_text("10", 1, 3.3, false),
         "parallel,,10,1.00,3.30,22,18,9.9,-1.00,495.00,605.00"},
        {SERIES_E96, query_from_text("90", 1, 3.3, true), "series,,90,1.00,3.30,90.9,,90.9,1.00,119.80,"},
        {SERIES_E24, query_from_text("1000000", 500, 1000, true),
         "series,,1000000,500.00,1000.00,10,,10.0,-100.00,"
         "100000000.00,"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> rows = pair_rows(c.code, c.query);
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end()) << c.row;
    }
}

TEST(CsvRows, NetworkRowsKeepTheirMembersDecimals) {
    // The members are in thousandths of an ohm and ascending, yet the row lists them from the
    // largest down: 100 + 17.4 + 10.2 = 127.6, which is 0.4 below 128 and so -0.31 %.
    const std::vector<std::int64_t> members = {10200, 17400, 100000};
    std::vector<std::string> rows;
    write_network_csv(members.data(), 3, query_from_text("128 R17", 1, 3.3, true), DEFAULT_RESULT_LIMIT,
                      collect, &rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "series,R17,128,1.00,3.30,R1+R2+R3,100,17.4,10.2,127.6,-0.31,66.88,11.64,6.82");
}

} // namespace
