// Reports whose window holds nothing: the closest below and above, each side against every
// candidate written out.
#include "combination_table.h"
#include "divider_report.h"
#include "exact_window.h"
#include "lookup_report.h"
#include "member_lists.h"
#include "network_report.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

// The first words of each line after the one that says nothing lies within tolerance; empty
// when there is no such line.
std::vector<std::string> words_after_nothing_within(const std::vector<std::string>& lines, const char* said,
                                                    int word_count) {
    std::vector<std::string> shown;
    const auto at = std::find(lines.begin(), lines.end(), said);
    EXPECT_NE(at, lines.end()) << said;
    if (at == lines.end())
        return shown;
    for (auto line = at + 1; line != lines.end(); ++line) {
        std::istringstream words(*line);
        std::string word, first;
        for (int w = 0; w < word_count && words >> word; w++)
            first += (w ? " " : "") + word;
        shown.push_back(first);
    }
    return shown;
}

std::string member_text(std::int32_t tenths) {
    return tenths % 10 ? std::to_string(tenths / 10) + "." + std::to_string(tenths % 10)
                       : std::to_string(tenths / 10);
}

struct pair_case {
    int target;
    double tolerance;
    bool series;
};

class NearestPairs : public testing::TestWithParam<pair_case> {};

// Every combination of the closest value below, then of the closest above, from the whole table;
// never the empty position with itself.
TEST_P(NearestPairs, AreEveryCombinationOfTheClosestValueOnEachSide) {
    const pair_case c = GetParam();
    res_create_set(SERIES_E24);
    res_create_current_combos(c.series ? 1 : 0);
    std::vector<std::string> lines;
    write_lookup_report(*res_table(),
                        query_from_text(std::to_string(c.target).c_str(), c.tolerance, 3.3, c.series),
                        collect, &lines);

    const exact_window window = make_exact_window(c.target * MILLIOHMS_PER_OHM, written_decimal(c.tolerance));
    int below = -1, above = -1; // a position of the closest value on each side
    for (int i = 0; i < res_current_set_count(); i++) {
        if (res_get_r1_entry(i) == 0 && res_get_r2_entry(i) == 0)
            continue; // no resistor at all
        const exact_value v = res_get_value(i);
        ASSERT_FALSE(within_window(v, window)) << "a case with something within tolerance";
        if (below_window(v, window)) {
            if (below < 0 || compare(v, res_get_value(below)) > 0)
                below = i;
        } else if (above < 0 || compare(v, res_get_value(above)) < 0) {
            above = i;
        }
    }
    std::vector<std::string> expected;
    for (int side : {below, above})
        for (int i = 0; side >= 0 && i < res_current_set_count(); i++)
            if (!(res_get_r1_entry(i) == 0 && res_get_r2_entry(i) == 0) &&
                compare(res_get_value(i), res_get_value(side)) == 0)
                expected.push_back(member_text((res_get_r1_milliohms(i) / MILLIOHMS_PER_TENTH)) + " " +
                                   member_text((res_get_r2_milliohms(i) / MILLIOHMS_PER_TENTH)));
    EXPECT_EQ(words_after_nothing_within(lines, "No combination within tolerance; the closest:", 2),
              expected);
}

INSTANTIATE_TEST_SUITE_P(Targets, NearestPairs,
                         testing::Values(pair_case{5, 1, true},          // below the smallest: one side
                                         pair_case{2, 1, false},         // the same in parallel
                                         pair_case{20000000, 1, true},   // above the largest
                                         pair_case{3000000, 1, false},   // the same in parallel
                                         pair_case{1234567, 0.001, true} // a gap: both sides
                                         ));

// Networks of three: the first of each side in the report's order, from every network of E12.
TEST(NearestNetworksOfThree, AreTheFirstOfEachSideInTheReportsOrder) {
    const std::vector<std::int32_t> tenths = member_list("E12");
    const int n = static_cast<int>(tenths.size());
    for (bool series : {true, false})
        for (int target : {4321, 77777, 3}) {
            SCOPED_TRACE(std::to_string(target) + (series ? " series" : " parallel"));
            const double tolerance = 0.0001;
            const exact_window window =
                make_exact_window(target * MILLIOHMS_PER_OHM, written_decimal(tolerance));
            struct found {
                exact_value value;
                std::string words;
            };
            std::vector<found> below, above;
            for (int form = 0; form < 2; form++)
                for (int i = 0; i < n; i++)
                    for (int j = 0; j < n; j++)
                        for (int k = 0; k <= j; k++) {
                            const bool all_alike = form == 0;
                            if (all_alike && i < j)
                                continue;
                            const exact_value r1 = exact_member(tenths[i] * MILLIOHMS_PER_TENTH);
                            const exact_value r2 = exact_member(tenths[j] * MILLIOHMS_PER_TENTH);
                            const exact_value r3 = exact_member(tenths[k] * MILLIOHMS_PER_TENTH);
                            const bool pair_series = series == all_alike;
                            const exact_value pair = pair_series ? in_series(r2, r3) : in_parallel(r2, r3);
                            const exact_value value = series ? in_series(r1, pair) : in_parallel(r1, pair);
                            const char* form_text = series ? (all_alike ? "R1+R2+R3" : "R1+(R2|R3)")
                                                           : (all_alike ? "R1|R2|R3" : "R1|(R2+R3)");
                            const found f = {value, std::string(form_text) + " " + member_text(tenths[i]) +
                                                        " " + member_text(tenths[j]) + " " +
                                                        member_text(tenths[k])};
                            ASSERT_FALSE(within_window(value, window));
                            std::vector<found>& side = below_window(value, window) ? below : above;
                            const int order = side.empty() ? 1 : compare(value, side.front().value);
                            const bool nearer = &side == &below ? order > 0 : order < 0;
                            if (side.empty() || nearer)
                                side.assign(1, f);
                            else if (order == 0)
                                side.push_back(f);
                        }
            // Members ascend within a form, forms come in the table's order: the first found of
            // a value is the report's first.
            std::vector<std::string> expected;
            for (const std::vector<found>* side : {&below, &above})
                if (!side->empty())
                    expected.push_back(side->front().words);
            std::vector<std::string> lines;
            write_network_report(in_milliohms(tenths).data(), n,
                                 query_from_text(std::to_string(target).c_str(), tolerance, 3.3, series),
                                 DEFAULT_RESULT_LIMIT, collect, &lines);
            EXPECT_EQ(words_after_nothing_within(lines, "No network within tolerance; the closest:", 4),
                      expected);
        }
}

// The divider: the pair closest below Vout and the one closest above, among the totals in range,
// by |out - Vout|, then the smaller total, then the smaller R1.
TEST(NearestDividerPairs, AreTheFirstOfEachSideInTheDividersOrder) {
    const std::vector<std::int32_t> tenths = member_list("E12");
    const int n = static_cast<int>(tenths.size());
    struct divider_case {
        double vin, vout;
        std::int64_t total_min, total_max;
    } cases[] = {{5, 3.3, 1000, 2000}, {12, 1.25, 100, 100000}, {5, 4.99, 1, 100000000}};
    for (const divider_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vout));
        const divider_query query = {written_decimal(c.vin),          written_decimal(c.vout),
                                     written_decimal(0.00001),        c.total_min * MILLIOHMS_PER_OHM,
                                     c.total_max * MILLIOHMS_PER_OHM, written_decimal(1)};
        // Long doubles tell these outputs apart: different fractions of these totals differ by far
        // more than 1e-17, equal ones by less; equal ones are ordered by the total and R1.
        struct best {
            bool found = false;
            long double distance = 0;
            std::int32_t r1 = 0, r2 = 0;
        } below, above;
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) {
                const std::int32_t r1 = tenths[i], r2 = tenths[j];
                if (r1 + r2 < c.total_min * 10 || r1 + r2 > c.total_max * 10)
                    continue;
                const long double out = static_cast<long double>(c.vin) * r2 / (r1 + r2);
                best& side = out < c.vout ? below : above;
                const long double distance = out < c.vout ? c.vout - out : out - c.vout;
                const bool tie = side.found && std::fabs(distance - side.distance) < 1e-17L;
                const bool earlier =
                    r1 + r2 < side.r1 + side.r2 || (r1 + r2 == side.r1 + side.r2 && r1 < side.r1);
                if (!side.found || (!tie && distance < side.distance) || (tie && earlier))
                    side = {true, distance, r1, r2};
            }
        std::vector<std::string> expected;
        for (const best* side : {&below, &above})
            if (side->found)
                expected.push_back(member_text(side->r1) + " " + member_text(side->r2));
        std::vector<std::string> lines;
        write_divider_report(query, in_milliohms(tenths).data(), n, DEFAULT_RESULT_LIMIT, collect, &lines);
        EXPECT_EQ(words_after_nothing_within(lines, "No pair within tolerance; the closest:", 2), expected);
    }
}

} // namespace
