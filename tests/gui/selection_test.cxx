// Choosing the value series and the connection in the main window: what each choice logs, which
// table it leaves in force and what it does to the other controls.
#include "main_window_fixture.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Drives the series choice and the two connection buttons of the live main window, then reads back
// the log, the lights, the tolerance, the target, the focus and the engine's table. The case
// tables name their steps as action values, which perform() turns into direct toolkit calls; later
// tests send mouse and key events instead, so that FLTK's own button handling takes part. The
// window, the log and the engine's table are global state that outlives a loop pass. A loop
// therefore either restores the start-up state before each case or builds on what the previous row
// left.
enum class action { pick_e24, pick_union, press_series, press_parallel };

// Runs the control's callback the way the toolkit does for the user's pick or press.
void perform(action a) {
    switch (a) {
    case action::pick_e24:
        // picked() makes the item the choice's value and runs the callback; value() alone would
        // only change what is shown.
        eseries_choice()->picked(&eseries_choice()->menu()[0]);
        break;
    case action::pick_union:
        eseries_choice()->picked(&eseries_choice()->menu()[1]);
        break;
    case action::press_series:
        // do_callback() does not touch the button's own light, so any change of the lights after
        // this step is the callback's work.
        button_series->do_callback();
        break;
    case action::press_parallel:
        button_parallel->do_callback();
        break;
    }
}

// One entry per combination, in the engine's order: the resulting value, then R1 and R2 in tenths
// of an ohm. Comparing two tables compares the order as well as the contents.
typedef std::vector<std::tuple<double, std::int32_t, std::int32_t>> table;

table table_in_force() {
    table t;
    for (int i = 0; i < res_current_set_count(); i++)
        t.emplace_back(res_get_current(i), (res_get_r1_milliohms(i) / MILLIOHMS_PER_TENTH),
                       (res_get_r2_milliohms(i) / MILLIOHMS_PER_TENTH));
    return t;
}

// The table that the engine builds for a series and a connection from scratch.
table table_built_for(int code, bool series) {
    // Replaces the engine's table, so whatever was in force before the call is gone afterwards.
    // The set comes first because the second call is told only the connection and takes the
    // members from the engine's state.
    res_create_set(code);
    res_create_current_combos(series ? 1 : 0);
    return table_in_force();
}

const char* const E24_MESSAGE = "Setting to E24  Values...";
// The count is that of unordered pairs in which a value may pair with itself. E24 from 10 to 1M is
// five decades of 24 values plus the end value, 121 in all, and 121 * 122 / 2 = 7381.
const char* const E24_COUNT = "...7381 combinations.";
const char* const UNION_MESSAGE = "Setting to E96 and E24  Values...";
// 571 * 572 / 2 = 163306, so the union has 571 distinct values; the connection does not change the
// count.
const char* const UNION_COUNT = "...163306 combinations.";

const bool SERIES = true;
const bool PARALLEL = false;

// Gives the tests a window whose controls differ from their start-up state, so that a callback
// which resets a control can be told from one that leaves it alone.
class Selection : public main_window_test {
protected:
    // The user has been at work: a target typed, the tolerance changed, the focus elsewhere.
    static void work_in_progress() {
        input_target->value("4700");
        // 5 is neither of the tolerances that a pick sets (1 and 0.1), so a 5 found later means
        // that the step kept the user's value.
        type_into(tolerance, "5");
        v_app->take_focus();
    }
};

} // namespace

// A pick of a series resets the tolerance and empties the target, while a press of a connection
// button keeps both. Where a case mixes the two, the pick decides: press PARALLEL, then pick the
// union, ends with 0.1 and an empty target. Each step logs its own pair of lines, even when it
// chooses what is already in force.
TEST_F(Selection, EveryPickAndPressRebuildsTheTableAndLogsTheCount) {
    const struct {
        const char* name;
        std::vector<action> steps;
        std::vector<std::string> lines;
        int code;
        bool series;
        double tolerance; // after the last step
        const char* target;
    } cases[] = {
        {"pick E24 while it is shown",
         {action::pick_e24},
         {E24_MESSAGE, E24_COUNT},
         SERIES_E24,
         SERIES,
         1,
         ""},
        {"pick the union",
         {action::pick_union},
         {UNION_MESSAGE, UNION_COUNT},
         SERIES_E24_E96,
         SERIES,
         0.1,
         ""},
        {"press SERIES while it is lit",
         {action::press_series},
         {E24_MESSAGE, E24_COUNT},
         SERIES_E24,
         SERIES,
         5,
         "4700"},
        {"press PARALLEL",
         {action::press_parallel},
         {E24_MESSAGE, E24_COUNT},
         SERIES_E24,
         PARALLEL,
         5,
         "4700"},
        {"press PARALLEL twice",
         {action::press_parallel, action::press_parallel},
         {E24_MESSAGE, E24_COUNT, E24_MESSAGE, E24_COUNT},
         SERIES_E24,
         PARALLEL,
         5,
         "4700"},
        {"a change of connection keeps the union",
         {action::pick_union, action::press_parallel},
         {UNION_MESSAGE, UNION_COUNT, UNION_MESSAGE, UNION_COUNT},
         SERIES_E24_E96,
         PARALLEL,
         0.1,
         ""},
        {"and back to series still keeps it",
         {action::pick_union, action::press_parallel, action::press_series},
         {UNION_MESSAGE, UNION_COUNT, UNION_MESSAGE, UNION_COUNT, UNION_MESSAGE, UNION_COUNT},
         SERIES_E24_E96,
         SERIES,
         0.1,
         ""},
        {"a pick of series keeps the connection",
         {action::press_parallel, action::pick_union},
         {E24_MESSAGE, E24_COUNT, UNION_MESSAGE, UNION_COUNT},
         SERIES_E24_E96,
         PARALLEL,
         0.1,
         ""},
        {"back to E24 from the union",
         {action::pick_union, action::pick_e24},
         {UNION_MESSAGE, UNION_COUNT, E24_MESSAGE, E24_COUNT},
         SERIES_E24,
         SERIES,
         1,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases must not inherit the series, connection or log lines of the one before, since the
        // whole log is compared below. This has to precede work_in_progress(), whose typed values
        // it would otherwise undo.
        restore_start_up_state();
        work_in_progress();
        for (action a : c.steps) {
            perform(a);
            EXPECT_EQ(Fl::focus(), input_target) << "ready for the next target";
            // Moves the focus away again; otherwise the check after the next step would pass on
            // the focus that this step had set.
            v_app->take_focus();
        }
        EXPECT_EQ(log_lines(), c.lines);
        EXPECT_EQ(last_selected_series, c.code);
        EXPECT_EQ(button_series->value(), c.series ? 1 : 0);
        EXPECT_EQ(button_parallel->value(), c.series ? 0 : 1) << "exactly one of the pair is lit";
        EXPECT_EQ(tolerance->value(), c.tolerance);
        EXPECT_STREQ(input_target->value(), c.target);
        EXPECT_EQ(table_in_force(), table_built_for(c.code, c.series));
    }
}

TEST_F(Selection, PickingASeriesResetsAToleranceTypedBeyondItsRange) {
    type_into(tolerance, "25");
    perform(action::pick_e24);
    EXPECT_EQ(tolerance->value(), 1);
    // The number and the text shown are held separately, so both are checked: a reset number
    // beside a field still showing 25 would pass the line above.
    EXPECT_STREQ(tolerance->input.value(), "1.00");
    type_into(tolerance, "-3");
    perform(action::pick_union);
    EXPECT_EQ(tolerance->value(), 0.1);
    EXPECT_STREQ(tolerance->input.value(), "0.10");
}

TEST_F(Selection, UnknownSeriesCodesChangeNothing) {
    // Leaves the start-up connection, so that a code wrongly treated as a return to the start-up
    // table would show up as a changed table.
    perform(action::press_parallel);
    const table before = table_in_force();
    // The press above logged two lines of its own, which would fail the check for an empty log.
    start_with_empty_log();
    // 13, 49, 97 and 193 each lie one above the number of a real series, so a range test in place
    // of an exact match would be caught.
    for (int code : {0, 7, 13, 49, 97, 193, -24, 2496, 9696}) {
        SCOPED_TRACE(code);
        select_eseries(code);
        EXPECT_TRUE(log_lines().empty());
        EXPECT_EQ(last_selected_series, SERIES_E24);
        EXPECT_EQ(table_in_force(), before);
    }
}

// The first two cases look up the same 1200 and must find different pairs. In parallel, 120000 *
// 1200 / 121200 = 1188.1, which is 0.99% low; in series, 680 + 510 = 1190, which is 0.83% low. The
// union case finds 825 + 174 = 999, just at the edge of its 0.10%.
TEST_F(Selection, LookupUsesTheTableOfTheChosenSeriesAndConnection) {
    const struct {
        const char* name;
        std::vector<action> steps;
        const char* target;
        std::vector<std::string> first_lines; // header and first result line
        // Result lines expected after the header; 0 leaves the number unchecked.
        std::size_t combinations;
    } cases[] = {
        {"parallel",
         {action::press_parallel},
         "1200",
         {"PARALLEL                 1200  +/-  1.00%  Vapp= 3.30 Volts",
          " 120000      1200     1188.1   err= -0.99%    0.09mW   9.07mW"},
         30},
        {"series again",
         {action::press_parallel, action::press_series},
         "1200",
         {"SERIES                 1200    +/-  1.00%  Vapp= 3.30 Volts",
          "    680       510     1190.0   err= -0.83%    5.23mW   3.92mW"},
         11},
        {"the union at its own tolerance",
         {action::pick_union},
         "1000",
         {"SERIES                 1000    +/-  0.10%  Vapp= 3.30 Volts",
          "    825       174      999.0   err= -0.10%    9.00mW   1.90mW"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restore_start_up_state();
        for (action a : c.steps)
            perform(a);
        // Set after the steps, because picking a series empties the target.
        input_target->value(c.target);
        // Drops the lines logged by the steps, so that report[0] is the lookup's header.
        start_with_empty_log();
        go_button->do_callback();
        const std::vector<std::string> report = log_lines();
        // Stops the test here if a line is missing, since the two checks below index the report.
        ASSERT_GE(report.size(), 2u);
        EXPECT_EQ(report[0], c.first_lines[0]);
        EXPECT_EQ(report[1], c.first_lines[1]);
        if (c.combinations) {
            EXPECT_EQ(report.size() - 1, c.combinations);
        }
    }
}

// The items after the first two, each picked as the user picks it: its two log lines, its
// tolerance, Target Value emptied and focused, its table built; a change of connection then keeps it.
TEST_F(Selection, EveryFurtherSeriesItemSelectsItsSet) {
    const struct {
        // Index in the choice's menu, where 0 is E24 and 1 is the union.
        int item;
        int code;
        const char* message;
        // Follows from the size of the set over five decades: E6 has 5 * 6 + 1 = 31 values, and 31
        // * 32 / 2 = 496.
        const char* count;
        double tolerance;
        const char* tolerance_text;
    } cases[] = {
        {2, SERIES_E6, "Setting to E6  Values...", "...496 combinations.", 1, "1.00"},
        {3, SERIES_E12, "Setting to E12  Values...", "...1891 combinations.", 1, "1.00"},
        {4, SERIES_E48, "Setting to E48  Values...", "...29161 combinations.", 0.1, "0.10"},
        {5, SERIES_E96, "Setting to E96  Values...", "...115921 combinations.", 0.1, "0.10"},
        {6, SERIES_E192, "Setting to E192  Values...", "...462241 combinations.", 0.1, "0.10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        restore_start_up_state();
        work_in_progress();
        eseries_choice()->picked(&eseries_choice()->menu()[c.item]);
        // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
        // comma inside the braces.
        EXPECT_EQ(log_lines(), (std::vector<std::string>{c.message, c.count}));
        EXPECT_EQ(last_selected_series, c.code);
        EXPECT_EQ(tolerance->value(), c.tolerance);
        EXPECT_STREQ(tolerance->input.value(), c.tolerance_text);
        EXPECT_STREQ(input_target->value(), "");
        EXPECT_EQ(Fl::focus(), input_target);
        EXPECT_EQ(table_in_force(), table_built_for(c.code, SERIES));

        start_with_empty_log();
        perform(action::press_parallel);
        EXPECT_EQ(log_lines(), (std::vector<std::string>{c.message, c.count}));
        EXPECT_EQ(table_in_force(), table_built_for(c.code, PARALLEL));
    }
}

namespace {

// A click of the left mouse button at the middle of a widget, delivered as the event loop does.
void press_mouse_on(Fl_Widget* w) {
    // FLTK takes the event position relative to the window and, separately, relative to the
    // screen; both are set so that they agree.
    Fl::e_x = w->x() + w->w() / 2;
    Fl::e_y = w->y() + w->h() / 2;
    Fl::e_x_root = main_window->x() + Fl::e_x;
    Fl::e_y_root = main_window->y() + Fl::e_y;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::handle(FL_PUSH, main_window);
}

void release_mouse() {
    // Cleared before the event is sent: FLTK lets go of the pushed widget only once no mouse
    // button is held. The position stays as the press left it.
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, main_window);
}

} // namespace

// The buttons do not switch themselves: a click shows the pressed state while the button is
// held, and the callback then sets both.
TEST_F(Selection, ClickedLightButtonsActAsAPair) {
    // The rows run in order without a restore, each starting from the lights the previous one
    // left, so they cannot be reordered. While held, the button shows the opposite of its light:
    // pressing a lit PARALLEL shows 0, and the callback lights it again on release.
    const struct {
        const char* name;
        Fl_Light_Button* const* clicked;
        int value_while_held;
        int series_after;
    } clicks[] = {
        {"PARALLEL while SERIES is lit", &button_parallel, 1, 0},
        {"PARALLEL while it is lit", &button_parallel, 0, 0},
        {"SERIES while PARALLEL is lit", &button_series, 1, 1},
        {"SERIES while it is lit", &button_series, 0, 1},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.name);
        start_with_empty_log();
        press_mouse_on(*c.clicked);
        EXPECT_EQ((*c.clicked)->value(), c.value_while_held);
        EXPECT_TRUE(log_lines().empty()) << "nothing happens before the release";
        release_mouse();
        EXPECT_EQ(log_lines(), (std::vector<std::string>{E24_MESSAGE, E24_COUNT}));
        EXPECT_EQ(button_series->value(), c.series_after);
        EXPECT_EQ(button_parallel->value(), 1 - c.series_after);
        EXPECT_EQ(Fl::focus(), input_target);
    }
}

namespace {

void press_key_in_main_window(int key, int state = 0) {
    // Keys below 128 carry their own character as text; others, such as function keys, carry an
    // empty text of length 0.
    const char text[2] = {static_cast<char>(key < 128 ? key : 0), 0};
    Fl::e_keysym = key;
    Fl::e_text = const_cast<char*>(text);
    Fl::e_length = key < 128 ? 1 : 0;
    Fl::e_state = state;
    Fl::handle(FL_KEYBOARD, main_window);
    Fl::e_state = 0;
}

// Long enough for the toolkit's 0.15 s release of a button pressed from the keyboard.
void let_a_pressed_key_go() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    // The release runs from an FLTK timer, which fires only inside the event loop, so a plain
    // sleep would not do. Fl::wait() may return early, hence the loop up to a deadline.
    while (std::chrono::steady_clock::now() < until)
        Fl::wait(0.05);
}

} // namespace

// Space on a focused button does what a click does, and the lights stay as the callback set
// them; the next lookup reports the connection its table was built for.
TEST_F(Selection, SpaceOnAConnectionButtonActsAsAClick) {
    // As with the clicks, each row starts from the connection that the previous row left.
    const struct {
        const char* name;
        Fl_Light_Button* const* pressed;
        const char* header_start;
    } presses[] = {
        {"PARALLEL while SERIES is lit", &button_parallel, "PARALLEL"},
        {"PARALLEL while it is lit", &button_parallel, "PARALLEL"},
        {"SERIES while PARALLEL is lit", &button_series, "SERIES"},
        {"SERIES while it is lit", &button_series, "SERIES"},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.name);
        start_with_empty_log();
        const bool series = *p.pressed == button_series;
        (*p.pressed)->take_focus();
        press_key_in_main_window(' ');
        // Checked before the wait, because the callback runs on the key press itself; the lights
        // are read after it, once the toolkit's delayed release can no longer change them.
        EXPECT_EQ(log_lines(), (std::vector<std::string>{E24_MESSAGE, E24_COUNT}));
        let_a_pressed_key_go();
        EXPECT_EQ(button_series->value(), series ? 1 : 0);
        EXPECT_EQ(button_parallel->value(), series ? 0 : 1);
        EXPECT_EQ(res_current_mode(), series ? 1 : 0);
        EXPECT_EQ(Fl::focus(), input_target);

        start_with_empty_log();
        go_button->do_callback();
        const std::vector<std::string> report = log_lines();
        ASSERT_FALSE(report.empty());
        // rfind() from position 0 can match only at the start, so 0 means that the header begins
        // with the expected word.
        EXPECT_EQ(report[0].rfind(p.header_start, 0), 0u) << report[0];
        // An infinite number prints as "inf", so this text would be an infinite power in a result
        // line.
        for (const std::string& line : report)
            EXPECT_EQ(line.find("infmW"), std::string::npos) << line;
    }
}

// Whatever the lights show, a report's connection is the one its table was built for.
TEST_F(Selection, ReportTakesItsConnectionFromTheTableInForce) {
    // value() runs no callback, so both lights go out while the start-up series table stays in
    // force.
    button_series->value(0);
    button_parallel->value(0);
    go_button->do_callback();
    ASSERT_FALSE(log_lines().empty());
    EXPECT_EQ(log_lines()[0].rfind("SERIES", 0), 0u) << log_lines()[0];
}
