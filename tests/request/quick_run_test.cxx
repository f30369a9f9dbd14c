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

} // namespace
