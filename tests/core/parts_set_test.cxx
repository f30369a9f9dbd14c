// The parts on hand as a set: held whole or refused whole, built like any series.
#include "combination_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// In milliohms and strictly ascending, as res_hold_parts requires; the ends are 10 milliohms and
// 9,999,000 ohms.
const std::vector<std::int64_t> KIT = {10, 470, 4700, 10000, 10200, 470000, 4700000, 9999000000};

std::vector<std::int64_t> set_in_force() {
    std::vector<std::int64_t> members;
    for (int i = 0; i < res_set_size(); i++)
        members.push_back(res_set_milliohms(i));
    return members;
}

TEST(PartsSet, BuildsTheHeldValuesBehindTheEmptyPositionWithEveryPair) {
    ASSERT_EQ(res_hold_parts(KIT.data(), static_cast<int>(KIT.size())), 0);
    ASSERT_EQ(res_create_set(PARTS_SET_CODE), 0);
    std::vector<std::int64_t> expected = {0};
    expected.insert(expected.end(), KIT.begin(), KIT.end());
    // Checked before any combinations are built, while position 0 still holds 0: a parallel build
    // puts a different value there.
    EXPECT_EQ(set_in_force(), expected);
    const int n = static_cast<int>(KIT.size());
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        // The 8 values and the empty position make 9 choices, and unordered pairs with repeats
        // number 9 * 10 / 2 = 45. res_set_members leaves the empty position out.
        EXPECT_EQ(res_create_current_combos(mode), (n + 1) * (n + 2) / 2);
        EXPECT_EQ(res_set_members(), KIT);
    }
}

TEST(PartsSet, RefusedValuesLeaveTheHeldPartsAsTheyWere) {
    ASSERT_EQ(res_hold_parts(KIT.data(), static_cast<int>(KIT.size())), 0);
    const std::vector<std::int64_t> too_many(PARTS_MAX + 1, 10);
    const struct {
        const char* name;
        std::vector<std::int64_t> milliohms;
    } refused[] = {
        {"none", {}},
        {"descending", {100, 47}},
        {"repeated", {47, 47}},
        {"zero", {0, 47}},
        {"the parallel empty position's value", {47, 9999999000}},
        {"more than a set holds", too_many},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(res_hold_parts(c.milliohms.data(), static_cast<int>(c.milliohms.size())), -1);
    }
    // The held parts are seen here through a set built from them, so it is built after the
    // refusals.
    ASSERT_EQ(res_create_set(PARTS_SET_CODE), 0);
    res_create_current_combos(1);
    EXPECT_EQ(res_set_members(), KIT);
}

TEST(PartsSet, TheLargestKitFillsTheLargestSet) {
    std::vector<std::int64_t> kit;
    for (std::int64_t i = 1; i <= static_cast<std::int64_t>(PARTS_MAX); i++)
        kit.push_back(i * 1000);
    ASSERT_EQ(res_hold_parts(kit.data(), static_cast<int>(kit.size())), 0);
    ASSERT_EQ(res_create_set(PARTS_SET_CODE), 0);
    // PARTS_MAX is 960 here: with the empty position that makes 961 choices and 961 * 962 / 2 =
    // 462241 pairs.
    EXPECT_EQ(res_create_current_combos(0), 961 * 962 / 2);
    EXPECT_EQ(res_set_members(), kit);
}

} // namespace
