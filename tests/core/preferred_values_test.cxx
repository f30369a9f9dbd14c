// The preferred-value series as IEC 60063 gives them, and the sets the engine builds from them:
// five decades from 10 ohms, every member exactly a value of its series.
#include "combination_table.h"
#include "number_text.h"
#include "preferred_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

std::vector<int> decade_hundredths(int code) {
    const preferred_decade decade = decade_of_eseries(code);
    std::vector<int> values;
    // Whole hundredths, 4.7 as 470, let the series be compared without rounding.
    for (int i = 0; i < decade.count; i++)
        values.push_back(hundredths(decade.values[i]));
    return values;
}

// 10^(i/N) to three significant digits, rounded half up.
std::vector<int> rounded_rule(int values_a_decade) {
    std::vector<int> values;
    // The index stops short of the next decade. For 48 values i = 1 gives 10^(1/48) = 1.0491, or
    // 104.91 hundredths, and adding a half before the floor makes it 105.
    for (int i = 0; i < values_a_decade; i++)
        values.push_back(static_cast<int>(
            std::floor(std::pow(10.0L, static_cast<long double>(i) / values_a_decade) * 100 + 0.5L)));
    return values;
}

bool includes(const std::vector<int>& all, const std::vector<int>& part) {
    // std::includes needs both lists ascending, and so does the set_union further down.
    return std::includes(all.begin(), all.end(), part.begin(), part.end());
}

const int ALL_CODES[] = {SERIES_E6,  SERIES_E12, SERIES_E24, SERIES_E24_E96,
                         SERIES_E48, SERIES_E96, SERIES_E192};

} // namespace

TEST(PreferredSeries, E6AndE12HoldTheHistoricalValues) {
    EXPECT_EQ(decade_hundredths(SERIES_E6), (std::vector<int>{100, 150, 220, 330, 470, 680}));
    EXPECT_EQ(decade_hundredths(SERIES_E12),
              (std::vector<int>{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820}));
    // At i = 3, for example, the rule gives 178 where E12 has 180.
    EXPECT_NE(decade_hundredths(SERIES_E12), rounded_rule(12))
        << "the rule would give 3.2, 3.8, 4.6, 6.8, 8.3";
}

TEST(PreferredSeries, E48E96AndE192FollowTheRoundingRule) {
    EXPECT_EQ(decade_hundredths(SERIES_E48), rounded_rule(48));
    EXPECT_EQ(decade_hundredths(SERIES_E96), rounded_rule(96));

    // E192's one exception: 9.20 where the rule gives 9.19.
    std::vector<int> e192 = rounded_rule(192);
    // Confirms the position before it is overwritten: 10^(185/192) is 9.1948, which rounds to
    // 9.19.
    ASSERT_EQ(e192[185], 919);
    e192[185] = 920;
    EXPECT_EQ(decade_hundredths(SERIES_E192), e192);
}

TEST(PreferredSeries, SmallerSeriesLieInsideLargerOnes) {
    const auto e6 = decade_hundredths(SERIES_E6);
    const auto e12 = decade_hundredths(SERIES_E12);
    const auto e24 = decade_hundredths(SERIES_E24);
    const auto e48 = decade_hundredths(SERIES_E48);
    const auto e96 = decade_hundredths(SERIES_E96);
    const auto e192 = decade_hundredths(SERIES_E192);
    EXPECT_TRUE(includes(e12, e6));
    EXPECT_TRUE(includes(e24, e12));
    EXPECT_TRUE(includes(e96, e48));
    EXPECT_TRUE(includes(e192, e96));

    // E24 is not a part of E96, which lacks 1.20 for one, so the combined series is a true union.
    // Six values are in both (1.00, 1.10, 1.30, 1.50, 2.00 and 7.50), which leaves 24 + 96 - 6 =
    // 114 a decade.
    std::vector<int> e24_and_e96;
    std::set_union(e24.begin(), e24.end(), e96.begin(), e96.end(), std::back_inserter(e24_and_e96));
    EXPECT_EQ(decade_hundredths(SERIES_E24_E96), e24_and_e96);
}

TEST(PreferredSeries, NamesCodesAndTolerances) {
    const struct {
        const char* name;
        int code;
        double tolerance;
    } cases[] = {{"E6", SERIES_E6, 1},
                 {"e12", SERIES_E12, 1},
                 {"E24", SERIES_E24, 1},
                 {"E24+E96", SERIES_E24_E96, 0.1},
                 {"E48", SERIES_E48, 0.1},
                 {"E96", SERIES_E96, 0.1},
                 {"E192", SERIES_E192, 0.1},
                 {"E7", 0, 0},
                 {"E1920", 0, 0}};
    // The row e12 shows that case does not matter, and E1920 that the whole name has to match and
    // not just its start. An unknown name gives code 0, whose tolerance is 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eseries_code_by_name(c.name), c.code);
        EXPECT_EQ(decimal_double(default_tolerance_percent(c.code)), c.tolerance);
    }
}

TEST(PreferredValueSet, EverySeriesSpansFiveDecadesFromTenOhms) {
    const struct {
        int code;
        // Counts the empty position too: five decades of 6 values and one more make 31, of 192
        // values 961.
        int size;
        std::int32_t first_tenths;
        std::int32_t second_tenths;
        std::int32_t last_tenths;
    } cases[] = {{SERIES_E6, 31, 100, 150, 6800000},   {SERIES_E12, 61, 100, 120, 8200000},
                 {SERIES_E24, 121, 100, 110, 9100000}, {SERIES_E24_E96, 571, 100, 102, 9760000},
                 {SERIES_E48, 241, 100, 105, 9530000}, {SERIES_E96, 481, 100, 102, 9760000},
                 {SERIES_E192, 961, 100, 101, 9880000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        ASSERT_EQ(res_create_set(c.code), 0);
        ASSERT_EQ(res_set_size(), c.size);
        EXPECT_EQ((res_set_milliohms(0) / MILLIOHMS_PER_TENTH), 0);
        EXPECT_EQ((res_set_milliohms(1) / MILLIOHMS_PER_TENTH), c.first_tenths);
        EXPECT_EQ((res_set_milliohms(2) / MILLIOHMS_PER_TENTH), c.second_tenths);
        EXPECT_EQ((res_set_milliohms(c.size - 1) / MILLIOHMS_PER_TENTH), c.last_tenths);
    }
    ASSERT_EQ(res_create_set(SERIES_E192), 0);
    // Index 185 of a decade sits one place further on, behind the empty position. In the last
    // decade that is 1 + 4 * 192 + 185 = 954, where 9.20 has become 920000 ohms, or 9200000
    // tenths.
    EXPECT_EQ((res_set_milliohms(186) / MILLIOHMS_PER_TENTH), 920) << "9.20 in the first decade";
    EXPECT_EQ((res_set_milliohms(1 + 4 * 192 + 185) / MILLIOHMS_PER_TENTH), 9200000) << "and in the last";
}

// A three-digit series' first decade holds tenths of an ohm (10.2, 17.4, 97.6): the set and the
// table carry them, so that no report lists a resistor that its series does not have.
TEST(PreferredValueSet, EveryMemberIsAValueOfItsSeries) {
    for (const int code : ALL_CODES) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        const std::vector<int> decade = decade_hundredths(code);
        const int per_decade = static_cast<int>(decade.size());
        for (const int mode : {1, 0}) {
            // Built anew for each mode, as a parallel build changes position 0.
            ASSERT_EQ(res_create_set(code), 0);
            res_create_current_combos(mode);
            // The value that stands for no resistor: 0 ohms adds nothing in series, and in
            // parallel a very large one takes almost no current.
            const std::int32_t empty =
                mode == 1 ? 0 : (PARALLEL_EMPTY_POSITION_MILLIOHMS / MILLIOHMS_PER_TENTH);
            EXPECT_EQ((res_set_milliohms(0) / MILLIOHMS_PER_TENTH), empty);
            std::vector<std::int32_t> members = {empty};
            // The first decade starts at 10 ohms, so a value in hundredths is already the member
            // in tenths: 1.02 is 102 hundredths, and 10.2 ohms is 102 tenths. Each further decade
            // multiplies by ten.
            std::int32_t multiplier = 1;
            for (int i = 0; i < res_set_size() - 1; i++) {
                if (i > 0 && i % per_decade == 0)
                    multiplier *= 10;
                members.push_back(decade[i % per_decade] * multiplier);
                ASSERT_EQ((res_set_milliohms(i + 1) / MILLIOHMS_PER_TENTH), members.back())
                    << "entry " << i + 1;
            }
            // binary_search needs ascending order, and the parallel empty value stands first in
            // the list though it is the largest.
            std::sort(members.begin(), members.end());
            // Goes through the whole table, 462241 pairs for E192, so parts are looked up by
            // binary search, and the first wrong one ends the test.
            for (int i = 0; i < res_current_set_count(); i++) {
                ASSERT_TRUE(std::binary_search(members.begin(), members.end(),
                                               (res_get_r1_milliohms(i) / MILLIOHMS_PER_TENTH)))
                    << "index " << i << ": " << (res_get_r1_milliohms(i) / MILLIOHMS_PER_TENTH) << " tenths";
                ASSERT_TRUE(std::binary_search(members.begin(), members.end(),
                                               (res_get_r2_milliohms(i) / MILLIOHMS_PER_TENTH)))
                    << "index " << i << ": " << (res_get_r2_milliohms(i) / MILLIOHMS_PER_TENTH) << " tenths";
                // The whole-ohm reading drops the tenth: 102 tenths give 10.
                ASSERT_EQ(res_get_r1(i), (res_get_r1_milliohms(i) / MILLIOHMS_PER_TENTH) / 10);
            }
        }
    }
}
