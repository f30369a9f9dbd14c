// The set a front end holds between runs: built again when the series or its span changes, and
// only then.
#include "set_holding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SetHolding, TheSameSeriesAndSpanAreNotBuiltAgain) {
    held_set set;
    std::string error;
    ASSERT_TRUE(hold_eseries(set, SERIES_E24, DEFAULT_SPAN, &error)) << error;
    EXPECT_EQ(set.members.size(), 120u);
    use_pair_table(set, true);
    ASSERT_TRUE(hold_eseries(set, SERIES_E24, DEFAULT_SPAN, &error)) << error;
    EXPECT_EQ(set.table_connection, 1) << "the pair table built stays";
    ASSERT_TRUE(hold_eseries(set, SERIES_E12, DEFAULT_SPAN, &error)) << error;
    EXPECT_EQ(set.members.size(), 60u);
    EXPECT_EQ(set.table_connection, -1);
}

// Needs the core to build a series over any span: enable it once that has landed. The web page
// holds its set between runs, and a span chosen there must not find the set of the span before.
TEST(SetHolding, ANewSpanOfTheSameSeriesBuildsItAgain) {
    held_set set;
    std::string error;
    ASSERT_TRUE(hold_eseries(set, SERIES_E24, DEFAULT_SPAN, &error)) << error;
    use_pair_table(set, true);
    ASSERT_TRUE(hold_eseries(set, SERIES_E24, {-1, 7}, &error)) << error;
    EXPECT_EQ(set.members.size(), 192u);
    EXPECT_EQ(set.table_connection, -1);
    ASSERT_TRUE(hold_eseries(set, SERIES_E24, DEFAULT_SPAN, &error)) << error;
    EXPECT_EQ(set.members.size(), 120u);
}

} // namespace
