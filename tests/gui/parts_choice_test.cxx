// The series choice's "Parts File...": a parts file read becomes the set that lookups, networks and
// the divider combine; a refused file or a cancelled chooser leaves the set in force and the choice
// as they were.
#include "divider_window.h"
#include "lookup_report.h"
#include "main_window_fixture.h"
#include "network_report.h"
#include "parts_file_action.h"
#include "query_text.h"
#include "resistors_selection.h"
#include "settings.h"

#include <FL/Fl_Box.H>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string fixture(const char* name) { return std::string(FIXTURES_DIR) + "/" + name; }

// Zero-based positions in the menu of the series choice; both have to follow when an item is added
// or moved ahead of them.
const int PARTS_ITEM = 7;
const int E12_ITEM = 3;

// Line sink for write_network_report: the void pointer must be the vector of strings that gathers
// the report, and each line is copied into it.
void collect(const char* line, void* lines) {
    static_cast<std::vector<std::string>*>(lines)->push_back(line);
}

class PartsChoice : public main_window_test {
protected:
    // A kit read successfully leaves its path in the settings, so the path is written over after
    // each test and the next one does not start from it.
    void TearDown() override { write_setting(SETTING_PARTS_FILE, ""); }
};

} // namespace

TEST_F(PartsChoice, KitReadBecomesTheSetOfEveryLookup) {
    const std::string kit = fixture("parts_kit.txt");
    tolerance->value(0.5);
    eseries_choice()->value(PARTS_ITEM); // as the pick leaves it while the chooser runs
    EXPECT_TRUE(select_parts_file(kit.c_str()));
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"Setting to parts_kit.txt  Values...", "...28 combinations."}));
    EXPECT_EQ(tolerance->value(), 0.5) << "parts keep the tolerance set";
    EXPECT_EQ(eseries_choice()->value(), PARTS_ITEM);
    EXPECT_EQ(read_setting(SETTING_PARTS_FILE), kit) << "the next chooser starts here";
    EXPECT_STREQ(divider_set->label(), "Set: parts_kit.txt");
    // Members are thousandths of an ohm in ascending order: 1000000 and 2200000 here are the 1000
    // and 2200 of the report below.
    EXPECT_EQ(res_set_members(),
              (std::vector<std::int64_t>{100000, 220000, 470000, 1000000, 2200000, 4700000}));

    start_with_empty_log();
    input_target->value("3200");
    go_button->do_callback();
    // 2200 + 1000 hits 3200 exactly; at 3.3 V the current is 3.3 / 3200 = 1.03 mA, which gives
    // 2.34 mW in the larger part and 1.06 mW in the smaller.
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"SERIES                 3200    +/-  0.50%  Vapp= 3.30 Volts",
                                        "   2200      1000     3200.0   err=  0.00%    2.34mW   1.06mW"}));

    start_with_empty_log();
    button_parallel->do_callback();
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"Setting to parts_kit.txt  Values...", "...28 combinations."}))
        << "PARALLEL rebuilds the table of the parts";
    // Mode 0 is parallel, so the query of the expected report below passes false where a series
    // query has true.
    EXPECT_EQ(res_current_mode(), 0);

    // Networks of three over the parts, as the core writes them.
    choice_resistors->picked(&menu_Resistors[1]);
    input_target->value("1100");
    start_with_empty_log();
    go_button->do_callback();
    const std::vector<std::int64_t> members = res_set_members();
    std::vector<std::string> expected;
    // Tolerance 0.5 and 3.3 V repeat what the window's fields hold at this point; with another
    // value left in a field the two reports would no longer agree.
    write_network_report(members.data(), static_cast<int>(members.size()),
                         query_from_text("1100", 0.5, 3.3, false), DEFAULT_RESULT_LIMIT, collect, &expected);
    EXPECT_EQ(log_lines(), expected);
}

TEST_F(PartsChoice, RefusedFileLeavesTheSetAndTheChoiceAsTheyWere) {
    const std::string kit = fixture("parts_kit.txt");
    const std::string missing = fixture("no_such_kit.txt");
    const std::string bad = fixture("parts_not_a_resistance.txt");
    const struct {
        const char* name;
        bool parts_in_force;
        std::string path;
        std::string reason;
    } cases[] = {
        {"a bad line over E12", false, bad, bad + ":12: not a resistance: 4k7x"},
        {"a missing file over E12", false, missing, missing + ": No such file or directory"},
        {"a folder over E12", false, FIXTURES_DIR, std::string(FIXTURES_DIR) + ": Is a directory"},
        {"a bad line over a kit", true, bad, bad + ":12: not a resistance: 4k7x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from E12 with the widget set by hand, so that the kit of an earlier
        // case does not carry over.
        select_eseries(SERIES_E12);
        eseries_choice()->value(E12_ITEM);
        if (c.parts_in_force) {
            ASSERT_TRUE(select_parts_file(kit.c_str()));
        }
        // Taken before the parts item is set below, since that pick is what a refusal has to undo;
        // read back from the widget because the kit case may show another item than E12.
        const int shown = eseries_choice()->value();
        const std::vector<std::int64_t> members = res_set_members();
        const int count = res_current_set_count();
        start_with_empty_log();
        eseries_choice()->value(PARTS_ITEM);
        EXPECT_FALSE(select_parts_file(c.path.c_str()));
        EXPECT_EQ(log_lines(), (std::vector<std::string>{"File error.", c.reason}));
        EXPECT_EQ(eseries_choice()->value(), shown);
        EXPECT_EQ(res_set_members(), members);
        EXPECT_EQ(res_current_set_count(), count);
        EXPECT_STREQ(divider_set->label(), c.parts_in_force ? "Set: parts_kit.txt" : "Set: E12");
    }
}

TEST_F(PartsChoice, CancelledChooserShowsTheSetInForceAgain) {
    eseries_choice()->value(PARTS_ITEM);
    // A null path stands for a chooser closed without a file. E24 is in force from the start, so
    // the choice goes back to item 0 and the table still has its 7381 entries.
    EXPECT_FALSE(select_parts_file(nullptr));
    EXPECT_TRUE(log_lines().empty());
    EXPECT_EQ(eseries_choice()->value(), 0);
    EXPECT_STREQ(eseries_choice()->text(), "E24 Series Values");
    EXPECT_EQ(res_current_set_count(), 7381);
}
