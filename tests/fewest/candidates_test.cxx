// The singles and pairs that meet a target: exactly on an edge in, a tenth beyond out.
#include "fewest_candidates.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Found by the algorithms through the candidate's own namespace.
static bool operator==(const combination_candidate& a, const combination_candidate& b) {
    // Order counts: a pair of 220 and 180 differs from 180 and 220. The cases and the expected
    // lists therefore write the larger resistor first.
    return a.form == b.form && a.r1 == b.r1 && a.r2 == b.r2;
}

namespace {

// The cases are written in tenths of an ohm; the program takes milliohms.
const std::int64_t MILLIOHMS_A_TENTH = 100;

// The tenths are 32-bit but the factor is 64-bit, so the product is formed in 64 bits: 98000000
// tenths become 9800000000 milliohms, more than 32 bits hold.
std::vector<milliohms> in_milliohms(const std::vector<std::int32_t>& tenths) {
    std::vector<milliohms> values;
    for (std::int32_t t : tenths)
        values.push_back(t * MILLIOHMS_A_TENTH);
    return values;
}

// Scales its own copy, so the shared table stays in tenths. The r2 of a single is 0 and stays 0.
combination_candidate in_milliohms(combination_candidate c) {
    c.r1 *= MILLIOHMS_A_TENTH;
    c.r2 *= MILLIOHMS_A_TENTH;
    return c;
}

// Units differ within a case: values and combination are in tenths of an ohm, target in whole
// ohms, tolerance in percent.
struct window_case {
    const char* name;
    std::vector<std::int32_t> values; // tenths
    long target;
    double tolerance;
    allowed_connections allowed;
    combination_candidate combination;
    bool listed;
};

// The first flag allows series pairs, the second parallel pairs. A single resistor needs neither.
const allowed_connections ANY = {true, true};
const allowed_connections SERIES_ONLY = {true, false};
const allowed_connections PARALLEL_ONLY = {false, true};

// Edges are worked out by hand. 18 and 22 in parallel make 9.9, the lowest that 10 at 1 % admits;
// 1000 + 10.1 = 1010.1 lies a tenth above 1010. 1000 + 7 = 1007 is on the edge of 0.7 %, which a
// double holds slightly too small, so it must count as the decimal typed. For the large pair the
// product in milliohms is about 9.7e19, beyond a 64-bit integer.
const window_case WINDOW_CASES[] = {
    {"ParallelExactlyOnTheLowerEdge", {180, 220}, 10, 1, ANY, {combination_form::parallel, 220, 180}, true},
    {"SingleWithATenthExactlyOnTheUpperEdge", {909}, 90, 1, ANY, {combination_form::single, 909, 0}, true},
    {"SeriesWithATenthExactlyOnTheUpperEdge",
     {102, 102000},
     10200,
     0.1,
     ANY,
     {combination_form::series, 102000, 102},
     true},
    {"SeriesATenthBeyondTheEdge", {101, 10000}, 1000, 1, ANY, {combination_form::series, 10000, 101}, false},
    {"SeriesTenthsInsideATypedDecimalTolerance",
     {70, 10000},
     1000,
     0.7,
     ANY,
     {combination_form::series, 10000, 70},
     true},
    {"OneValueTwiceInSeries", {6000}, 1200, 1, ANY, {combination_form::series, 6000, 6000}, true},
    {"OneValueTwiceInParallel", {24000}, 1200, 0, ANY, {combination_form::parallel, 24000, 24000}, true},
    {"NoSeriesPairWhenOnlyParallelMay",
     {6000},
     1200,
     1,
     PARALLEL_ONLY,
     {combination_form::series, 6000, 6000},
     false},
    {"NoParallelPairWhenOnlySeriesMay",
     {24000},
     1200,
     1,
     SERIES_ONLY,
     {combination_form::parallel, 24000, 24000},
     false},
    {"ASingleAlwaysMay", {12000}, 1200, 0, SERIES_ONLY, {combination_form::single, 12000, 0}, true},
    {"LargeParallelPairs",
     {98000000, 99000000},
     4924874,
     0.01,
     ANY,
     {combination_form::parallel, 99000000, 98000000},
     true},
};

class CandidateWindow : public testing::TestWithParam<window_case> {};

// Looks for the one combination of the case and ignores whatever else is found; the complete list
// is checked in the test after this one.
TEST_P(CandidateWindow, ListsExactlyTheCombinationsInsideTheWindow) {
    const window_case& c = GetParam();
    const std::vector<combination_candidate> found = candidates_within(
        c.target * MILLIOHMS_PER_OHM, written_decimal(c.tolerance), in_milliohms(c.values), c.allowed);
    const bool listed = std::find(found.begin(), found.end(), in_milliohms(c.combination)) != found.end();
    EXPECT_EQ(listed, c.listed);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Edges, CandidateWindow, testing::ValuesIn(WINDOW_CASES),
                         [](const testing::TestParamInfo<window_case>& info) { return info.param.name; });

// Every pair of a small set against a plain check in exact integers.
TEST(CandidateWindow, AgreesWithEveryPairCheckedOneByOne) {
    // In tenths: 10 to 680 ohms.
    const std::vector<std::int32_t> values = {100,  150,  220,  330,  470,  680,
                                              1000, 1500, 2200, 3300, 4700, 6800};
    // The range starts at 5, which 10 and 10 make in parallel, and runs past 1360, the largest
    // series sum. At the last target, 1398, the lower edge is 1370.04, so an empty list is
    // expected there too.
    for (long target = 5; target <= 1400; target += 7) {
        // Nothing is divided, so nothing is rounded: the 2 % test is multiplied out by 100, and
        // for parallel pairs by a + b as well. Taking b no larger than a gives each pair once,
        // larger first.
        const long t10 = target * 10;
        std::vector<combination_candidate> expected;
        for (std::int32_t a : values)
            if (std::labs(a - t10) * 100 <= t10 * 2)
                expected.push_back({combination_form::single, a, 0});
        for (std::int32_t a : values)
            for (std::int32_t b : values)
                if (b <= a && std::labs(a + b - t10) * 100 <= t10 * 2)
                    expected.push_back({combination_form::series, a, b});
        for (std::int32_t a : values)
            for (std::int32_t b : values)
                if (b <= a &&
                    std::llabs(static_cast<long long>(a) * b - static_cast<long long>(t10) * (a + b)) * 100 <=
                        static_cast<long long>(t10) * (a + b) * 2)
                    expected.push_back({combination_form::parallel, a, b});
        const std::vector<combination_candidate> found =
            candidates_within(target * MILLIOHMS_PER_OHM, written_decimal(2), in_milliohms(values), ANY);
        // The expected entries are all different, so equal sizes together with each one being
        // found leave no room for an extra. The order of the list is left free.
        ASSERT_EQ(found.size(), expected.size()) << target;
        for (const combination_candidate& candidate : expected)
            EXPECT_NE(std::find(found.begin(), found.end(), in_milliohms(candidate)), found.end()) << target;
    }
}

} // namespace
