// The runs a front end may run where it stands: one short pair lookup over a table already built.
#include "quick_run.h"

#include "query_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct quick_case {
    const char* what;
    void (*change)(request& r);
    bool at_once;
};

const quick_case CASES[] = {
    {"a pair lookup", [](request&) {}, true},
    {"a tolerance wide enough for thousands of pairs",
     [](request& r) { r.tolerance_percent = written_decimal(60); }, false},
    {"the other connection, whose table is not built", [](request& r) { r.series = false; }, false},
    {"networks of three", [](request& r) { r.resistors = resistor_count::three; }, false},
    {"the Best report", [](request& r) { r.resistors = resistor_count::best; }, false},
    {"two targets",
     [](request& r) {
         r.targets.push_back({4700000, ""});
     },
     false},
    {"an import", [](request& r) { r.import = true; }, false},
    {"the divider", [](request& r) { r.divider = true; }, false},
    {"fewest values", [](request& r) { r.fewest = true; }, false},
};

TEST(QuickRun, OnlyAShortPairLookupOverATableBuiltEndsAtOnce) {
    held_set set;
    std::string error;
    ASSERT_TRUE(hold_eseries(set, SERIES_E192, DEFAULT_SPAN, &error)) << error;
    use_pair_table(set, true);
    for (const quick_case& c : CASES) {
        request r;
        r.eseries_code = SERIES_E192;
        r.targets.push_back({100000000, "R1"});
        c.change(r);
        EXPECT_EQ(ends_at_once(r, set), c.at_once) << c.what;
    }
}

struct building_case {
    const char* what;
    int series_code;
    resistor_count resistors;
    bool series;
    bool at_once;
};

// A front end that holds no table yet builds one where it stands only for a pair lookup over a
// small set; a big set's table, or one a network search needs, is left to its worker.
const building_case BUILDING_CASES[] = {
    {"a pair lookup in E24", SERIES_E24, resistor_count::two, true, true},
    {"a parallel pair lookup in E24+E96", SERIES_E24_E96, resistor_count::two, false, true},
    {"a pair lookup in E192, a set too big to build at once", SERIES_E192, resistor_count::two, true, false},
    {"networks of three in E24", SERIES_E24, resistor_count::three, true, false},
};

TEST(QuickRun, ATableIsBuiltAtOnceOnlyForAPairLookupOverASmallSet) {
    for (const building_case& c : BUILDING_CASES) {
        held_set set;
        std::string error;
        ASSERT_TRUE(hold_eseries(set, c.series_code, DEFAULT_SPAN, &error)) << error;
        request r;
        r.eseries_code = c.series_code;
        r.resistors = c.resistors;
        r.series = c.series;
        r.targets.push_back({4700000, ""});
        EXPECT_EQ(ends_at_once_building(r, set), c.at_once) << c.what;
        EXPECT_EQ(set.table_connection, c.at_once ? (c.series ? 1 : 0) : -1) << c.what;
    }
}

} // namespace
