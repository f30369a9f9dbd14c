// The Resistors choice: with 3 or 4, Go, Enter and File / Import write the reports of networks of
// three or four resistors over the set in force, with the connection of the table in force as the
// outer one; with 2, the reports of pairs as before.
#include "best_report.h"
#include "import_action.h"
#include "known_reports.h"
#include "main_window_fixture.h"
#include "network4_report.h"
#include "network_report.h"
#include "query_text.h"
#include "resistors_selection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string fixture(const char* name) { return std::string(FIXTURES_DIR) + "/" + name; }

// Gathers one report line; the void pointer has to be the vector of strings the caller passed
// along with this function.
void collect(const char* line, void* lines) {
    static_cast<std::vector<std::string>*>(lines)->push_back(line);
}

// The core's report of networks over the set and the table in force, as the window must write it.
std::vector<std::string> network_report(const char* target, double tolerance_percent, double voltage) {
    // Set and connection are read at the moment of the call, so it has to run while those under
    // test are still in force; mode 1 is series.
    const std::vector<std::int64_t> members = res_set_members();
    std::vector<std::string> lines;
    write_network_report(members.data(), static_cast<int>(members.size()),
                         query_from_text(target, tolerance_percent, voltage, res_current_mode() == 1),
                         DEFAULT_RESULT_LIMIT, collect, &lines);
    return lines;
}

// The same comparison for four resistors: just the writer differs, so the window's report of four
// can be held against the core's own lines.
std::vector<std::string> network4_report(const char* target, double tolerance_percent, double voltage) {
    const std::vector<std::int64_t> members = res_set_members();
    std::vector<std::string> lines;
    write_network4_report(members.data(), static_cast<int>(members.size()),
                          query_from_text(target, tolerance_percent, voltage, res_current_mode() == 1),
                          DEFAULT_RESULT_LIMIT, collect, &lines);
    return lines;
}

// Picks an item of the Resistors choice as a click on it does.
void pick_resistors(const char* item) {
    // The menu array ends at an item with null text. picked() sets the choice and runs its
    // callback; a name that matches no item does nothing and leaves the earlier pick in place.
    for (const Fl_Menu_Item* i = menu_Resistors; i->text; i++)
        if (std::string(i->text) == item)
            choice_resistors->picked(i);
}

class Resistors : public main_window_test {};

} // namespace

// 3 comes twice in a row because picking the item already shown has to log its line and move the
// focus as well.
TEST_F(Resistors, PickingAnItemLogsItAndLeavesTheKeyboardInTargetValue) {
    const struct {
        const char* item;
        const char* line;
        int lookup_count;
    } cases[] = {{"3", "Setting to 3 Resistors...", 3},
                 {"3", "Setting to 3 Resistors...", 3},
                 {"4", "Setting to 4 Resistors...", 4},
                 {"Best", "Setting to Best...", BEST_RESISTOR_COUNT},
                 {"2", "Setting to 2 Resistors...", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        start_with_empty_log();
        // Focus is put on another field first, so that finding it in the target afterwards shows
        // the pick moved it.
        tolerance->take_focus();
        pick_resistors(c.item);
        EXPECT_EQ(log_lines(), std::vector<std::string>{c.line});
        EXPECT_STREQ(choice_resistors->text(), c.item);
        EXPECT_EQ(resistors_in_lookup, c.lookup_count);
        EXPECT_EQ(Fl::focus(), input_target);
        EXPECT_STREQ(input_target->value(), "1200") << "the target stays";
        // Mark 0 with position 4 spans the four characters of 1200.
        EXPECT_EQ(input_target->mark(), 0) << "selected, so that the next target replaces it";
        EXPECT_EQ(input_target->position(), 4);
    }
}

TEST_F(Resistors, ThreeGivesTheCoreReportOfNetworksForTheConnectionInForce) {
    const struct {
        const char* name;
        int eseries_code;
        Fl_Light_Button* connection;
        const char* target;
        double tolerance;
        double voltage;
    } cases[] = {
        {"E24 series", SERIES_E24, button_series, "1234", 0.1, 3.3},
        {"E24 parallel, labelled", SERIES_E24, button_parallel, "1234 R9", 0.1, 5},
        {"E12 series, cut at 100 with a count", SERIES_E12, button_series, "4700", 1, 3.3},
        {"E6 parallel, nothing within", SERIES_E6, button_parallel, "3", 0, 3.3},
    };
    pick_resistors("3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        select_eseries(c.eseries_code);
        c.connection->do_callback();
        input_target->value(c.target);
        tolerance->value(c.tolerance);
        v_app->value(c.voltage);
        // Changing the set or the connection can log lines of its own, so the log is emptied last,
        // just before Go.
        start_with_empty_log();
        go_button->do_callback();
        const std::vector<std::string> written = log_lines();
        EXPECT_EQ(written, network_report(c.target, c.tolerance, c.voltage));
        ASSERT_FALSE(written.empty());
        EXPECT_NE(written[0].find("  3 resistors"), std::string::npos);
        // rfind with position 0 matches at the start alone, so this checks that the heading begins
        // with the connection's name.
        EXPECT_EQ(written[0].rfind(c.connection == button_series ? "SERIES" : "PARALLEL", 0), 0u);
    }
}

// With nothing within tolerance, the window says so and shows the closest below and above.
TEST_F(Resistors, NothingWithinShowsTheClosestNetworksOfThreeAndOfFour) {
    select_eseries(SERIES_E6);
    button_parallel->do_callback();
    input_target->value("7777");
    type_into(tolerance, "0.0001");
    for (const char* count : {"3", "4"}) {
        SCOPED_TRACE(count);
        pick_resistors(count);
        start_with_empty_log();
        go_button->do_callback();
        const std::vector<std::string> written = log_lines();
        EXPECT_EQ(written, std::string(count) == "3" ? network_report("7777", 0.0001, 3.3)
                                                     : network4_report("7777", 0.0001, 3.3));
        // Heading, message, the closest below and the closest above make four lines.
        ASSERT_EQ(written.size(), 4u);
        EXPECT_EQ(written[1], "No network within tolerance; the closest:");
    }
}

TEST_F(Resistors, ImportWithThreeWritesOneNetworkReportPerLine) {
    pick_resistors("3");
    start_with_empty_log();
    fc_callback(fixture("import_example.txt").c_str());
    std::vector<std::string> expected;
    // Targets are given with their labels, the unlabelled one with a blank after its number; 1
    // percent and 3.3 V are the values the fields have at start-up. The reports follow one another
    // in this order, with the count as the last line.
    for (const char* target : {"1200 R17", "4700 R18", "330 "}) {
        const std::vector<std::string> report = network_report(target, 1, 3.3);
        expected.insert(expected.end(), report.begin(), report.end());
    }
    expected.push_back("Import: 3 targets");
    EXPECT_EQ(log_lines(), expected);
}

TEST_F(Resistors, BackToTwoGivesThePairReportAgain) {
    // Passing through 3 makes this a test of the way back: the untouched target 1200 has to give
    // the very lines of the start-up report.
    pick_resistors("3");
    pick_resistors("2");
    start_with_empty_log();
    go_button->do_callback();
    EXPECT_EQ(log_lines(), START_UP_REPORT_1200);
}
