/*
 * Checks the lookup report as a user sees it, line by line, and the count of pairs that a window
 * admits. A lookup names a resistor series, a way of combining, a typed target, a tolerance and a
 * voltage; running it builds the table, writes the report through a callback and returns the
 * lines, header first. Tests then compare whole lines, count them, or read the combined values
 * back from their columns.
 */
#include "combination_table.h"
#include "exact_window.h"
#include "known_reports.h"
#include "lookup_report.h"
#include "pair_search.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

struct lookup {
    int code;
    bool series;
    const char* text;
    double tolerance;
    double voltage;
};

// The table behind res_table() is shared by the whole program, so each call builds it anew and no
// test depends on what an earlier one left. The set comes first, then the combinations, and both
// must be in place before the report reads the table.
std::vector<std::string> report(const lookup& l) {
    res_create_set(l.code);
    res_create_current_combos(l.series ? 1 : 0);
    std::vector<std::string> lines;
    write_lookup_report(*res_table(), query_from_text(l.text, l.tolerance, l.voltage, l.series), collect,
                        &lines);
    return lines;
}

// Combined values listed by a report, read back from its result lines.
std::vector<double> listed_values(const std::vector<std::string>& lines) {
    std::vector<double> values;
    for (std::size_t i = 1; i < lines.size(); i++)
        values.push_back(std::stod(lines[i].substr(20, 11)));
    return values;
}

const bool SERIES = true;
const bool PARALLEL = false;

} // namespace

TEST(LookupReport, StartUpLookupListsTwelveLines) {
    EXPECT_EQ(report({SERIES_E24, SERIES, "1200", 1, 3.3}), START_UP_REPORT_1200);
}

TEST(LookupReport, LabelFollowsTheNumberInTheHeader) {
    EXPECT_EQ(report({SERIES_E24, SERIES, "1200 R17", 1, 3.3}),
              with_header(START_UP_REPORT_1200, START_UP_HEADER_R17));
}

// A label is padded by characters, not bytes: the figures after it keep their columns.
TEST(LookupReport, MultiByteLabelKeepsTheHeadersColumns) {
    const struct {
        const char* label;
        const char* header;
    } cases[] = {
        {"\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9",
         "SERIES       \xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9     1200    +/-  1.00%  Vapp= 3.30 Volts"},
        {"\xE2\x82\xAC"
         "12345678901",
         "SERIES \xE2\x82\xAC"
         "12345678901     1200    +/-  1.00%  Vapp= 3.30 Volts"},
        {"R17", "SERIES         R17     1200    +/-  1.00%  Vapp= 3.30 Volts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        char line[LINE_BUFFER_SIZE];
        format_lookup_header(line, true, c.label, 1200 * MILLIOHMS_PER_OHM, written_decimal(1), 3.3, "");
        EXPECT_EQ(std::string(line), c.header);
    }
}

TEST(LookupReport, ParallelListsOnlyCombinationsInsideTheTolerance) {
    const auto lines = report({SERIES_E24, PARALLEL, "1200", 1, 3.3});
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "PARALLEL                 1200  +/-  1.00%  Vapp= 3.30 Volts");
    // 120000 and 1200 in parallel are 1188.12 ohm, which is 0.99 % low and just above the edge at
    // 1188.
    EXPECT_EQ(lines[1], " 120000      1200     1188.1   err= -0.99%    0.09mW   9.07mW");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "   1200   9999999     1200.0   err=  0.00%    9.07mW   0.00mW"),
              lines.end())
        << "an open position dissipates nothing";
}

// Results are listed in rising order of value, so the first and last lines show the edges: 100 at
// 1 % must reach both 99 and 101.
TEST(LookupReport, WindowEdgesAreExactAndInclusive) {
    const struct {
        lookup l;
        double first;
        double last;
    } cases[] = {
        {{SERIES_E24, SERIES, "100", 1, 5}, 99, 101},
        {{SERIES_E24, SERIES, "1200", 1, 3.3}, 1190, 1212},
        {{SERIES_E24_E96, SERIES, "1000", 0.1, 3.3}, 999, 1001},
        {{SERIES_E24_E96, SERIES, "1000", 0.7, 3.3}, 993, 1007},
        {{SERIES_E24, SERIES, "10", 1, 3.3}, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l.text << " at " << c.l.tolerance << " %");
        const auto values = listed_values(report(c.l));
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.front(), c.first);
        EXPECT_EQ(values.back(), c.last);
    }
}

// 910 and 120 in parallel are 109200/1030, about 106.02 ohm, and the edge is 105 * 1.01 = 106.05.
TEST(LookupReport, ParallelWindowAdmitsCombinationJustInsideTheEdge) {
    const auto lines = report({SERIES_E24, PARALLEL, "105", 1, 3.3});
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "    910       120      106.0   err=  0.97%   11.97mW  90.75mW"),
              lines.end());
}

TEST(LookupReport, ExtremeTolerancesListAllOrOnlyExactMatches) {
    const double huge = 1e300;
    const double infinite = std::numeric_limits<double>::infinity();
    const double not_a_number = std::numeric_limits<double>::quiet_NaN();
    const double smallest = std::numeric_limits<double>::denorm_min();
    const struct {
        lookup l;
        // The header is not counted. 7380 equals 121 * 122 / 2 - 1, the unordered pairs of 121
        // choices less the empty pair. For -1 at 2000 % the upper edge is -1 + 20 = 19 ohm, which
        // admits the seven single values 10, 11, 12, 13, 15, 16 and 18. At 200 % the edge is 1 ohm
        // and nothing fits.
        std::size_t result_lines;
    } cases[] = {
        {{SERIES_E24, SERIES, "1200", 0, 3.3}, 3},
        {{SERIES_E24, SERIES, "1200", smallest, 3.3}, 3},
        // All but the empty position with itself: no resistor at all in series, an open circuit in
        // parallel.
        {{SERIES_E24, SERIES, "1200", huge, 3.3}, 7380},
        {{SERIES_E24, PARALLEL, "1200", infinite, 3.3}, 7380},
        {{SERIES_E24, SERIES, "0", infinite, 3.3}, 0},
        {{SERIES_E24, SERIES, "1200", -1, 3.3}, 0},
        {{SERIES_E24, SERIES, "1200", not_a_number, 3.3}, 0},
        {{SERIES_E24, SERIES, "-1", 200, 3.3}, 0},
        {{SERIES_E24, SERIES, "-1", 2000, 3.3}, 7},
        {{SERIES_E24, SERIES, "-1200", 1, 3.3}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l.text << " at " << c.l.tolerance << " %");
        std::vector<std::string> lines = report(c.l);
        // A report with none within tolerance goes on with the closest: those are held elsewhere.
        const auto said =
            std::find(lines.begin(), lines.end(), "No combination within tolerance; the closest:");
        if (said != lines.end())
            lines.erase(said, lines.end());
        EXPECT_EQ(lines.size(), c.result_lines + 1);
    }
}

// The targets are picked to tempt the empty pair in. 10 at 100 % runs from 0 to 20 ohm, so a sum
// of 0 lies on the edge, and 9999999 is the figure shown for an open position.
TEST(LookupReport, EmptyPositionWithItselfIsNeverListed) {
    for (const lookup& l :
         {lookup{SERIES_E24, SERIES, "", 1, 3.3}, lookup{SERIES_E24, SERIES, "10", 100, 3.3},
          lookup{SERIES_E24, PARALLEL, "9999999", 1, 3.3}}) {
        SCOPED_TRACE(l.text);
        for (const std::string& line : report(l)) {
            EXPECT_EQ(line.find("      0         0 "), std::string::npos) << line;
            EXPECT_EQ(line.find("9999999   9999999"), std::string::npos) << line;
        }
    }
    const auto lines = report({SERIES_E24, SERIES, "10", 100, 3.3});
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[1], "     10         0       10.0   err=  0.00%  1089.00mW   0.00mW");
}

// A front end asks whether a report will be short before it runs one where it stands: the answer
// turns exactly at the number of entries within the window, at its edges and at the table's ends.
TEST(PairSearch, AtMostAGivenNumberWithinTheWindowTurnsAtTheCountItself) {
    const struct {
        int code;
        bool series;
        milliohms target;
        double tolerance;
    } cases[] = {{SERIES_E24, true, 1200000, 1},     {SERIES_E24, false, 1200000, 5},
                 {SERIES_E192, true, 100000000, 10}, {SERIES_E192, false, 47000, 0},
                 {SERIES_E12, true, 1999000000, 1},  {SERIES_E12, true, 5000, 1},
                 {SERIES_E6, false, 1000000, 1e9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " mohm at " + std::to_string(c.tolerance) + " %");
        combination_table table;
        ASSERT_EQ(table.create_set(c.code), 0);
        table.create_combos(c.series ? 1 : 0);
        const lookup_query query(c.target, "", written_decimal(c.tolerance), written_decimal(3.3), c.series);
        const exact_window window = make_exact_window(c.target, query.tolerance_percent);
        int within = 0;
        // Testing each entry exactly is slow but simple, and gives the true count that the quick
        // answer must turn at.
        for (int i = 0; i < table.size(); i++)
            within += within_window(table.value(i), window);
        EXPECT_TRUE(pairs_within_at_most(table, query, within)) << within;
        // With a count of 0 the lower limit would be -1, which is not a question worth asking.
        if (within > 0) {
            EXPECT_FALSE(pairs_within_at_most(table, query, within - 1)) << within;
        }
    }
}

TEST(LookupReport, LinesNeverExceedTheirBuffer) {
    // A lookup keeps only a pointer to its text, so the string needs a name and must outlive the
    // call. The second report strains the power figures instead: 1e300 volts squared is beyond the
    // range of a double.
    const std::string long_label = "1200 " + std::string(300, 'L');
    for (const auto& lines : {report({SERIES_E24, SERIES, long_label.c_str(), 1, 3.3}),
                              report({SERIES_E24, SERIES, "1200", 1, 1e300})}) {
        ASSERT_GT(lines.size(), 1u);
        for (const std::string& line : lines)
            EXPECT_LE(line.size(), 119u);
    }
}

// The header shows the tolerance as typed: two decimals at least, six at most, rounded beyond.
TEST(LookupReport, HeaderShowsTheToleranceAsTyped) {
    const struct {
        double tolerance;
        const char* header;
    } cases[] = {
        {1, "SERIES                 1200    +/-  1.00%  Vapp= 3.30 Volts"},
        {0.004, "SERIES                 1200    +/-  0.004%  Vapp= 3.30 Volts"},
        {1e-7, "SERIES                 1200    +/-  0.000000%  Vapp= 3.30 Volts"},
        {12.3456789, "SERIES                 1200    +/-  12.345679%  Vapp= 3.30 Volts"},
        {1e30, "SERIES                 1200    +/-  1000000000000000000000000000000.00%  Vapp= 3.30 Volts"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(report({SERIES_E24, SERIES, "1200", c.tolerance, 3.3})[0], c.header);
}

// Powers are computed in double and written as printf writes them: 2000 alone at 3.3 V dissipates
// 5.445 mW in double just below the half, so 5.44.
TEST(LookupReport, PowersComeFromDoubles) {
    // A tolerance of 0 leaves only sums of exactly 2000, and among those the single resistor with
    // an empty partner comes last.
    const auto lines = report({SERIES_E24, SERIES, "2000", 0, 3.3});
    EXPECT_EQ(lines.back(), "   2000         0     2000.0   err=  0.00%    5.44mW   0.00mW");
}
