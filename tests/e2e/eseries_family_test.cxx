// The series choice's further items on the real program: each picked with the mouse logs its set
// and its count, sets its tolerance and empties Target Value for the next target, whose report
// comes from that set, in series and, after PARALLEL, in parallel.
#include "combination_table.h"
#include "expected_log.h"
#include "program_session.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const bool SERIES = true;
const bool PARALLEL = false;

struct eseries_item {
    const char* name;
    const char* item;
    int code;
    std::vector<std::string> selected; // the two lines each pick and each connection press write
    double tolerance;
    const char* target; // where the set's own members show: tenths of an ohm in the three-digit sets
};

void PrintTo(const eseries_item& s, std::ostream* out) { *out << s.name; }

class ESeriesItem : public program_test, public ::testing::WithParamInterface<eseries_item> {};

TEST_P(ESeriesItem, PickedWithTheMouseServesTheNextLookups) {
    const eseries_item& s = GetParam();
    program.choose_eseries(s.item);
    program.type(s.target);
    program.key("Return");
    program.click(main_form::parallel);
    program.click(main_form::target_value);
    program.key("Return");
    EXPECT_EQ(lines_after_banner(program.save_log()),
              concat({s.selected, expected_report(s.code, SERIES, s.target, s.tolerance, 3.3), s.selected,
                      expected_report(s.code, PARALLEL, s.target, s.tolerance, 3.3)}));
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, ESeriesItem,
    ::testing::Values(eseries_item{"E6",
                                   "E6 Series Values",
                                   SERIES_E6,
                                   {"Setting to E6  Values...", "...496 combinations."},
                                   1,
                                   "3300"},
                      eseries_item{"E12",
                                   "E12 Series Values",
                                   SERIES_E12,
                                   {"Setting to E12  Values...", "...1891 combinations."},
                                   1,
                                   "1200"},
                      eseries_item{"E48",
                                   "E48 Series Values",
                                   SERIES_E48,
                                   {"Setting to E48  Values...", "...29161 combinations."},
                                   0.1,
                                   "27"},
                      eseries_item{"E96",
                                   "E96 Series Values",
                                   SERIES_E96,
                                   {"Setting to E96  Values...", "...115921 combinations."},
                                   0.1,
                                   "22"},
                      eseries_item{"E192",
                                   "E192 Series Values",
                                   SERIES_E192,
                                   {"Setting to E192  Values...", "...462241 combinations."},
                                   0.1,
                                   "1000"}),
    [](const ::testing::TestParamInfo<eseries_item>& info) { return info.param.name; });

// The report of a three-digit set shows its first decade's members with their tenth, as the
// program writes them into its log.
TEST_F(ESeriesItem, E96ShowsFirstDecadeMembersWithTheirTenth) {
    program.choose_eseries("E96 Series Values");
    program.type("22");
    program.key("Return");
    const std::vector<std::string> lines = lines_after_banner(program.save_log());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "SERIES                   22    +/-  0.10%  Vapp= 3.30 Volts");
    bool tenth_shown = false;
    for (const std::string& line : lines)
        tenth_shown = tenth_shown || line == "   11.3      10.7       22.0   err=  0.00%  254.25mW 240.75mW";
    EXPECT_TRUE(tenth_shown);
}

} // namespace
