// The set a front end holds between runs: built again when the series or its span changes, and
// only then.
#include "set_holding.h"

#include "combination_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SetHolding, TheSameSeriesAndSpanAreNotBuiltAgain) {
    held_set set;
    std::string error;
    ASSERT_TRUE(hold_eseries(set, SERIES_E24, DEFAULT_SPAN, &error)) << error;
    EXPECT_EQ(set.members().size(), 120u);
    use_pair_table(set, true);
    ASSERT_TRUE(hold_eseries(set, SERIES_E24, DEFAULT_SPAN, &error)) << error;
    EXPECT_EQ(set.table_connection, 1) << "the pair table built stays";
    ASSERT_TRUE(hold_eseries(set, SERIES_E12, DEFAULT_SPAN, &error)) << error;
    EXPECT_EQ(set.members().size(), 60u);
    EXPECT_EQ(set.table_connection, -1);
}

// The web page holds its set between runs, and a span chosen there must not find the set of the
// span before.
TEST(SetHolding, ANewSpanOfTheSameSeriesBuildsItAgain) {
    held_set set;
    std::string error;
    ASSERT_TRUE(hold_eseries(set, SERIES_E24, DEFAULT_SPAN, &error)) << error;
    use_pair_table(set, true);
    ASSERT_TRUE(hold_eseries(set, SERIES_E24, {-1, 7}, &error)) << error;
    EXPECT_EQ(set.members().size(), 192u);
    EXPECT_EQ(set.table_connection, -1);
    ASSERT_TRUE(hold_eseries(set, SERIES_E24, DEFAULT_SPAN, &error)) << error;
    EXPECT_EQ(set.members().size(), 120u);
}

// Each holder owns its table: building one set's pairs leaves another's as it was.
TEST(SetHolding, EachSetKeepsATableOfItsOwn) {
    held_set e12;
    held_set e96;
    std::string error;
    ASSERT_TRUE(hold_eseries(e12, SERIES_E12, DEFAULT_SPAN, &error)) << error;
    ASSERT_TRUE(hold_eseries(e96, SERIES_E96, DEFAULT_SPAN, &error)) << error;
    use_pair_table(e12, true);
    use_pair_table(e96, false);
    EXPECT_EQ(e12.table->size(), 61 * 62 / 2);
    EXPECT_EQ(e12.table->mode(), 1);
    EXPECT_EQ(e96.table->size(), 481 * 482 / 2);
    EXPECT_EQ(e96.table->mode(), 0);
    EXPECT_NE(res_table(), e12.table);
}

} // namespace
