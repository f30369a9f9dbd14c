// A target that nothing fits, on the real rescombo-cli: the text report says so and shows what
// comes closest, as the window's report does; its CSV has no row for those.
#include "cli_run.h"
#include "divider_search.h"
#include "expected_output.h"
#include "preferred_values.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The last field is the second line of the text report, which speaks of a combination for pairs
// and of a network for three resistors.
struct nothing_within_case {
    std::vector<std::string> arguments;
    lookup_settings settings;
    const char* said;
};

class CliNothingWithin : public ::testing::TestWithParam<nothing_within_case> {};

TEST_P(CliNothingWithin, ShowsTheClosestInTextAndNoRowInCsv) {
    const nothing_within_case c = GetParam();
    const cli_result text = run_cli(c.arguments);
    EXPECT_EQ(text.status, 0) << text.err;
    // The target is fixed here, so the arguments of each case must end in 7777.
    EXPECT_EQ(text.out, expected_text(c.settings, {"7777"}));
    const std::vector<std::string> lines = lines_of(text.out);
    // The heading, the sentence and at least one closest result; the assertion also guards
    // lines[1].
    ASSERT_GE(lines.size(), 3u) << text.out;
    EXPECT_EQ(lines[1], c.said);

    std::vector<std::string> csv_arguments = c.arguments;
    csv_arguments.insert(csv_arguments.begin(), {"--format", "csv"});
    EXPECT_EQ(lines_of(run_cli(csv_arguments).out).size(), 1u) << "the CSV header alone";
}

// The tolerance must stay tight enough that nothing fits: 0.001 % of 7777 is about 0.08 ohm, while
// an E6 pair such as 6800 + 1000 misses by 23. Three resistors give more sums, and that case has
// 0.0001 %, about 0.008 ohm.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliNothingWithin,
    ::testing::Values(nothing_within_case{{"-e", "E6", "-t", "0.001", "7777"},
                                          {SERIES_E6, true, 0.001, 3.3},
                                          "No combination within tolerance; the closest:"},
                      nothing_within_case{{"-e", "E6", "-c", "parallel", "-t", "0.001", "7777"},
                                          {SERIES_E6, false, 0.001, 3.3},
                                          "No combination within tolerance; the closest:"},
                      nothing_within_case{{"-r", "3", "-e", "E6", "-t", "0.0001", "7777"},
                                          {SERIES_E6, true, 0.0001, 3.3, 3},
                                          "No network within tolerance; the closest:"}));

TEST(CliNothingWithin, DividerShowsTheClosestPairBelowAndAbove) {
    const std::vector<std::string> arguments = {"-e",     "E6",  "divider", "--vin", "5",
                                                "--vout", "3.3", "-t",      "0.001"};
    divider_query query;
    // The limits on the total and the part tolerance are not among the arguments, so the query
    // takes the default constants that the program is expected to use.
    ASSERT_TRUE(divider_query_of(5, 3.3, 0.001, DIVIDER_DEFAULT_TOTAL_MIN, DIVIDER_DEFAULT_TOTAL_MAX,
                                 DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT, &query));
    const cli_result text = run_cli(arguments);
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, expected_divider(query, SERIES_E6, "", DEFAULT_RESULT_LIMIT, divider_output::text));
    const std::vector<std::string> lines = lines_of(text.out);
    // The heading, the sentence, one pair below and one above.
    ASSERT_EQ(lines.size(), 4u) << text.out;
    EXPECT_EQ(lines[1], "No pair within tolerance; the closest:");

    std::vector<std::string> csv_arguments = arguments;
    // The option goes in at the front, ahead of the word divider.
    csv_arguments.insert(csv_arguments.begin(), {"--format", "csv"});
    EXPECT_EQ(lines_of(run_cli(csv_arguments).out).size(), 1u) << "the CSV header alone";
}

} // namespace
