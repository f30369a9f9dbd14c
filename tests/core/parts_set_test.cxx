// The parts on hand as a set: held whole or refused whole, built like any series.
#include "combination_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

const std::vector<std::int32_t> KIT = {47, 100, 102, 4700, 47000, 99000000};

std::vector<std::int32_t> set_in_force() {
    std::vector<std::int32_t> members;
    for (int i = 0; i < res_set_size(); i++)
        members.push_back(res_set_tenths(i));
    return members;
}

TEST(PartsSet, BuildsTheHeldValuesBehindTheEmptyPositionWithEveryPair) {
    ASSERT_EQ(res_hold_parts(KIT.data(), static_cast<int>(KIT.size())), 0);
    ASSERT_EQ(res_create_set(SERIES_PARTS), 0);
    std::vector<std::int32_t> expected = {0};
    expected.insert(expected.end(), KIT.begin(), KIT.end());
    EXPECT_EQ(set_in_force(), expected);
    const int n = static_cast<int>(KIT.size());
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(res_create_current_combos(mode), (n + 1) * (n + 2) / 2);
        EXPECT_EQ(res_set_members(), KIT);
    }
}

TEST(PartsSet, RefusedValuesLeaveTheHeldPartsAsTheyWere) {
    ASSERT_EQ(res_hold_parts(KIT.data(), static_cast<int>(KIT.size())), 0);
    const std::vector<std::int32_t> too_many(PARTS_MAX + 1, 10);
    const struct {
        const char* name;
        std::vector<std::int32_t> tenths;
    } refused[] = {
        {"none", {}},
        {"descending", {100, 47}},
        {"repeated", {47, 47}},
        {"zero", {0, 47}},
        {"more than a set holds", too_many},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(res_hold_parts(c.tenths.data(), static_cast<int>(c.tenths.size())), -1);
    }
    ASSERT_EQ(res_create_set(SERIES_PARTS), 0);
    res_create_current_combos(1);
    EXPECT_EQ(res_set_members(), KIT);
}

TEST(PartsSet, TheLargestKitFillsTheLargestSet) {
    std::vector<std::int32_t> kit;
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(PARTS_MAX); i++)
        kit.push_back(i * 10);
    ASSERT_EQ(res_hold_parts(kit.data(), static_cast<int>(kit.size())), 0);
    ASSERT_EQ(res_create_set(SERIES_PARTS), 0);
    EXPECT_EQ(res_create_current_combos(0), 961 * 962 / 2);
    EXPECT_EQ(res_set_members(), kit);
}

} // namespace
