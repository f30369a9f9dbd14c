// The Voltage Divider window as the program builds it: its form, its menu item, and Go writing the
// report of the set chosen in the main window, or one line for bad input, into the main log.
#include "callbacks.h"
#include "divider_action.h"
#include "divider_report.h"
#include "divider_window.h"
#include "main_window_fixture.h"
#include "member_lists.h"
#include "query_text.h"

#include <FL/Fl_Menu_Bar.H>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sink for write_divider_report: context must point at a std::vector<std::string>, as the cast is
// unchecked. push_back builds a std::string from the line, so the collected text does not depend
// on the pointer after the call.
void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

// The report the core writes for these fields over these members.
std::vector<std::string> expected_report(double vin, double vout, double tolerance, const char* total_min,
                                         const char* total_max, double part,
                                         const std::vector<std::int32_t>& members) {
    divider_query query;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // stand in a function that returns one. A refused query is recorded as a failure and the
    // function goes on.
    EXPECT_TRUE(divider_query_of(vin, vout, tolerance, total_min, total_max, part, &query));
    std::vector<std::string> lines;
    const std::vector<std::int64_t> milliohms = in_milliohms(members);
    write_divider_report(query, milliohms.data(), static_cast<int>(milliohms.size()), DEFAULT_RESULT_LIMIT,
                         collect, &lines);
    return lines;
}

// Fills in FLTK's global event state by hand and dispatches the key to the window; the result is
// nonzero when some widget used it. The text buffer is static because Fl::e_text still points at
// it after the return.
int press_enter(Fl_Window* window) {
    static char enter_text[] = "\r";
    Fl::e_keysym = FL_Enter;
    // Clears modifiers left by an earlier event; with Ctrl or Alt still set, the key would no
    // longer match a plain FL_Enter shortcut.
    Fl::e_state = 0;
    Fl::e_text = enter_text;
    Fl::e_length = 1;
    return Fl::handle(FL_KEYBOARD, window);
}

class DividerWindow : public main_window_test {
protected:
    void SetUp() override {
        main_window_test::SetUp();
        // The widgets are globals that outlive a test, so each field is set again here. These are
        // the texts the form test reads back and the numbers the Go test passes to
        // expected_report.
        type_into(divider_vin, "5.00");
        type_into(divider_vout, "3.30");
        type_into(divider_tolerance, "1.00");
        divider_total_min->value("1k");
        divider_total_max->value("1M");
        type_into(divider_part_tolerance, "1.00");
        divider_window->hide();
        settle();
    }

    void TearDown() override {
        divider_window->hide();
        settle();
    }

    // Opens the window through the main window's menu bar, as Tools / Voltage Divider... does.
    static void open_from_menu() {
        auto* menu_bar = dynamic_cast<Fl_Menu_Bar*>(main_window->child(0));
        // A failed ASSERT leaves only this helper; the calling test records the failure and
        // carries on with its next line.
        ASSERT_NE(menu_bar, nullptr);
        const Fl_Menu_Item* item = menu_bar->find_item("Tools/Voltage Divider...");
        ASSERT_NE(item, nullptr);
        // picked() makes the item the current choice and runs its callback, as a click on it
        // would.
        menu_bar->picked(item);
        // Showing a window is asynchronous; the checks on focus and visibility have to wait until
        // it is really on the screen.
        divider_window->wait_for_expose();
        settle();
    }
};

} // namespace

TEST_F(DividerWindow, FormHoldsItsFieldsInKeyboardOrderWithTheirDefaults) {
    EXPECT_STREQ(divider_window->label(), "Voltage Divider");
    // A modal window would keep input from the main window, and a non-modal one in FLTK's sense
    // would stay above it. This has to be neither, an ordinary window.
    EXPECT_FALSE(divider_window->modal());
    EXPECT_FALSE(divider_window->non_modal());
    const struct {
        Fl_Widget* widget;
        const char* label;
        const char* shown;
    } fields[] = {
        {divider_vin, "Vin", "5.00"},
        {divider_vout, "Vout", "3.30"},
        {divider_tolerance, "Tolerance%", "1.00"},
        {divider_total_min, "Total min", "1k"},
        {divider_total_max, "Total max", "1M"},
        {divider_part_tolerance, "Part tolerance%", "1.00"},
        {divider_go, "Go", nullptr},
    };
    // FLTK moves the focus in child order, so rising child indexes prove the order of the keys.
    // Starting from divider_set also requires Vin to come after the set's name.
    int previous = divider_window->find(divider_set);
    for (const auto& f : fields) {
        SCOPED_TRACE(f.label);
        EXPECT_STREQ(f.widget->label(), f.label);
        const int index = divider_window->find(f.widget);
        EXPECT_GT(index, previous) << "keyboard order follows the order of the form";
        previous = index;
        // A number field shows its text in an inner input, so the text is compared, with its
        // decimals, not the number. Go matches neither cast, and its null text is never read.
        if (auto* value = dynamic_cast<Fl_Value_Input*>(f.widget)) {
            EXPECT_STREQ(value->input.value(), f.shown);
        } else if (auto* text = dynamic_cast<Fl_Input*>(f.widget)) {
            EXPECT_STREQ(text->value(), f.shown);
        }
    }
    EXPECT_EQ(divider_go->shortcut(), FL_Enter);
    // Close is reached by position: previous now holds the index of Go, the last entry of the
    // table.
    auto* close = dynamic_cast<Fl_Button*>(divider_window->child(previous + 1));
    ASSERT_NE(close, nullptr);
    EXPECT_STREQ(close->label(), "Close");
    EXPECT_EQ(close->callback(), reinterpret_cast<Fl_Callback*>(cb_Close));
}

TEST_F(DividerWindow, ToolsMenuShowsItBesideTheMainWindowWithVinFocusedAndTheSetNamed) {
    open_from_menu();
    EXPECT_TRUE(divider_window->shown());
    EXPECT_TRUE(main_window->shown()) << "the main window stays usable";
    // The inner input of a number field takes the focus, not the field itself.
    EXPECT_EQ(Fl::focus(), &divider_vin->input);
    EXPECT_STREQ(divider_set->label(), "Set: E24");

    eseries_choice()->value(1);
    // value() alone only moves the selection; picked() runs the callback that has to rename the
    // set while the divider window is open.
    eseries_choice()->picked(&menu_Preferred[1]);
    EXPECT_STREQ(divider_set->label(), "Set: E24+E96") << "the set chosen in the main window, named at once";
}

TEST_F(DividerWindow, GoWritesTheReportOfTheSetInForceIntoTheLogAndRefocusesVin) {
    open_from_menu();
    // Opening the window already focused Vin, so the focus is moved away for the last check to
    // mean something.
    divider_total_min->take_focus();
    divider_go->do_callback();
    const std::vector<std::string> report = expected_report(5, 3.3, 1, "1k", "1M", 1, member_list("E24"));
    EXPECT_EQ(log_lines(), report);
    // A line worked out apart from the report writer: 5 V * 10000 / 15100 = 3.3113 V, 0.34% above
    // 3.3, at 5 / 15100 = 331.13 uA. With 1% parts the extremes are 5 * 9900 / 15051 = 3.2888 and
    // 5 * 10100 / 15149 = 3.3336.
    EXPECT_NE(std::find(report.begin(), report.end(),
                        "   5100     10000      3.3113 V   err=  0.34%     331.13 uA    0.56mW   1.10mW   "
                        "3.2888..3.3336 V"),
              report.end());
    EXPECT_EQ(Fl::focus(), &divider_vin->input) << "ready for the next divider";
}

TEST_F(DividerWindow, EnterInAnyFieldRunsGoWithTheTypedValues) {
    open_from_menu();
    // Every field gets a value other than SetUp's, so one that Go failed to read would change the
    // report.
    type_into(divider_vin, "3.3");
    type_into(divider_vout, "0.8");
    type_into(divider_tolerance, "0.5");
    divider_total_min->value("10k");
    divider_total_max->value("200k");
    type_into(divider_part_tolerance, "0.1");
    divider_total_max->take_focus();
    EXPECT_TRUE(press_enter(divider_window));
    EXPECT_EQ(log_lines(), expected_report(3.3, 0.8, 0.5, "10k", "200k", 0.1, member_list("E24")));
}

TEST_F(DividerWindow, BadInputWritesOneLineAndNoReport) {
    // The second row has three bad fields and expects only Vout, the first of them in form order.
    // The first row shows that Vout equal to Vin is refused too.
    const struct {
        const char* vin;
        const char* vout;
        const char* tolerance;
        const char* total_min;
        const char* total_max;
        const char* part;
        const char* line;
    } cases[] = {
        {"5", "5", "1", "1k", "1M", "1", "!Vout: not below Vin 5: 5"},
        {"5", "0", "-1", "x", "1M", "1", "!Vout: not above 0: 0"},
        {"five", "3.3", "1", "1k", "1M", "1", "!Vin: not a number: five"},
        {"5", "", "1", "1k", "1M", "1", "!Vout: empty."},
        {"5", "3.3", "1", "1M", "1k", "1", "!Total min: above Total max 1k: 1M"},
        {"5", "3.3", "1", "1k", "", "1", "!Total max: empty."},
        {"5", "3.3", "1", "1k", "4k7x", "1", "!Total max: not a resistance: 4k7x"},
        {"5", "3.3", "1", "47 k", "1M", "1", "!Total min: unit apart from its value: 47 k"},
        {"5", "3.3", "-1", "1k", "1M", "1", "!Tolerance%: below 0: -1"},
        {"5", "3.3", "x", "1k", "1M", "1", "!Tolerance%: not a number: x"},
        {"5", "3.3", "1", "1k", "1M", "100", "!Part tolerance%: not below 100: 100"},
    };
    open_from_menu();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vin << " " << c.vout << " " << c.tolerance << " " << c.total_min
                                        << " " << c.total_max << " " << c.part);
        start_with_empty_log();
        type_into(divider_vin, c.vin);
        type_into(divider_vout, c.vout);
        type_into(divider_tolerance, c.tolerance);
        divider_total_min->value(c.total_min);
        divider_total_max->value(c.total_max);
        type_into(divider_part_tolerance, c.part);
        divider_go->do_callback();
        // The whole log is compared, so a report after the message would fail as well.
        EXPECT_EQ(log_lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(Fl::focus(), &divider_vin->input);
    }
}

TEST_F(DividerWindow, SetInForceGivesTheMembersInMilliohmsOnceEach) {
    const std::vector<std::int64_t> e24 = res_set_members();
    EXPECT_EQ(e24, in_milliohms(member_list("E24")));
    select_eseries(SERIES_E24_E96);
    const std::vector<std::int64_t> union_set = res_set_members();
    EXPECT_TRUE(std::is_sorted(union_set.begin(), union_set.end()));
    // adjacent_find sees only equal neighbours, so it proves there are no duplicates only because
    // the order was checked first. E24 and E96 share values such as 1.0, which the union must hold
    // once.
    EXPECT_EQ(std::adjacent_find(union_set.begin(), union_set.end()), union_set.end());
    EXPECT_TRUE(std::includes(union_set.begin(), union_set.end(), e24.begin(), e24.end()));
}

TEST_F(DividerWindow, CloseHidesIt) {
    open_from_menu();
    auto* close = dynamic_cast<Fl_Button*>(divider_window->child(divider_window->find(divider_go) + 1));
    ASSERT_NE(close, nullptr);
    close->do_callback();
    EXPECT_FALSE(divider_window->shown());
}
