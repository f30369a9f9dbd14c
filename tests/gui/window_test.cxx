// The program's fixed forms as its own make_window, make_about_window and make_config_window build
// them, and the start-up banner.
#include "banner.h"
#include "callbacks.h"
#include "connection_button.h"
#include "log_browser.h"
#include "main_window_fixture.h"
#include "main_window_layout.h"
#include "text_fields.h"
#include "version.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>

#include <ctime>
#include <iterator>
#include <memory>
#include <typeinfo>

namespace {

// Compares the program's windows and menus with tables of what they should hold. A table row gives
// a widget's class, place, label, alignment and callback; expect_children goes through a group by
// index and hands each child to expect_widget, and expect_menu does the same for menu arrays. The
// helper here casts callbacks written for different widget classes to one type, so that they can
// be stored in a table and compared. Most tests read the windows that already stand; one builds a
// second main window to see its defaults and then puts the global pointers back. The last tests
// write the banner and resize the main window, ending at its designed size.
template <typename W> Fl_Callback* callback_of(void (*callback)(W*, void*)) {
    return reinterpret_cast<Fl_Callback*>(callback);
}

// A new widget holds this toolkit function until it is given another, so callback() is not null
// even where the form sets none.
Fl_Callback* const TOOLKIT_DEFAULT = Fl_Widget::default_callback;

// Marks a widget whose label alignment the form leaves at the toolkit's default for its class.
const Fl_Align DEFAULT_ALIGN = static_cast<Fl_Align>(-1);

// What the form promises about one widget: its exact class, place, label, label alignment and
// callback. A null label means the widget has none; a null callback, that it keeps the toolkit's.
struct widget_expectation {
    // A reference, because type_info cannot be copied; the objects that typeid names live until
    // the program ends, so it stays valid.
    const std::type_info& type;
    int x, y, w, h;
    const char* label;
    Fl_Align align;
    Fl_Callback* callback;
};

void expect_widget(const Fl_Widget* widget, const widget_expectation& e) {
    // A failed ASSERT leaves only this helper, not the test that called it. It keeps the lines
    // below from using a null widget, and the caller goes on with its next one.
    ASSERT_NE(widget, nullptr);
    // On a dereferenced pointer typeid gives the class the object was made as, so a decimal_field
    // does not pass for the Fl_Value_Input it is reached through.
    EXPECT_EQ(typeid(*widget), e.type) << "is a " << typeid(*widget).name();
    // The toolkit counts positions from the window's corner and not from the enclosing group, so
    // rows for nested widgets hold window coordinates too.
    EXPECT_EQ(widget->x(), e.x);
    EXPECT_EQ(widget->y(), e.y);
    EXPECT_EQ(widget->w(), e.w);
    EXPECT_EQ(widget->h(), e.h);
    if (e.label)
        EXPECT_STREQ(widget->label(), e.label);
    else
        EXPECT_EQ(widget->label(), nullptr);
    // Rows marked DEFAULT_ALIGN leave the alignment unchecked.
    if (e.align != DEFAULT_ALIGN) {
        EXPECT_EQ(widget->align(), e.align);
    }
    EXPECT_EQ(widget->callback(), e.callback ? e.callback : TOOLKIT_DEFAULT);
    EXPECT_EQ(widget->user_data(), nullptr);
}

void expect_children(Fl_Group* group, const std::vector<widget_expectation>& expected) {
    // The count must match before the loop, which fetches children by the table's indexes.
    ASSERT_EQ(group->children(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); i++) {
        // Names the child in every failure message below. A null label is replaced by empty text
        // before it is streamed.
        SCOPED_TRACE(testing::Message()
                     << "child " << i << " (" << (expected[i].label ? expected[i].label : "") << ")");
        expect_widget(group->child(static_cast<int>(i)), expected[i]);
    }
}

const Fl_Align TOP_LEFT = FL_ALIGN_TOP_LEFT;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Forms : public main_window_test {};

} // namespace

// Spreads a layout box over the four places x, y, w and h of a widget_expectation, so the order
// here must match that of its members.
#define AT(box) box.x, box.y, box.w, box.h

TEST_F(Forms, MainWindowHoldsItsWidgetsInTheOrderTabWalks) {
    EXPECT_EQ(typeid(*main_window), typeid(Fl_Double_Window));
    EXPECT_EQ(main_window->w(), MAIN_WINDOW_W);
    EXPECT_EQ(main_window->h(), MAIN_WINDOW_H);
    EXPECT_STREQ(main_window->label(), "Resistor Combination Calculator");
    EXPECT_EQ(main_window->when(), FL_WHEN_NEVER);
    EXPECT_EQ(main_window->callback(), callback_of(cb_main_window)) << "Escape must not close it";
    // The toolkit hands a window's change of size to the part that its resizable widget covers.
    // Child 10 is the unseen box near the end of the table below.
    EXPECT_EQ(main_window->resizable(), main_window->child(10)) << "only the log stretches";

    // The order is part of the promise: Tab visits children in the order they were added, and the
    // tests reach unnamed widgets such as the save button, child 8, by index.
    expect_children(
        main_window,
        {{typeid(Fl_Menu_Bar), AT(MENU_BAR_BOX), nullptr, DEFAULT_ALIGN, nullptr},
         {typeid(target_field), AT(TARGET_VALUE_BOX), "Target Value", TOP_LEFT, nullptr},
         {typeid(decimal_field), AT(TOLERANCE_BOX), "Tolerance%", TOP_LEFT, nullptr},
         {typeid(decimal_field), AT(VOLTAGE_BOX), "Voltage", TOP_LEFT, nullptr},
         {typeid(Fl_Button), AT(GO_BOX), "Go", DEFAULT_ALIGN, callback_of(cb_go_button)},
         {typeid(Fl_Group), AT(CONNECTION_BOX), "Resistor Connection", TOP_LEFT, nullptr},
         {typeid(Fl_Choice), AT(RESISTORS_BOX), "Resistors", TOP_LEFT, nullptr},
         {typeid(Fl_Choice), AT(ESERIES_CHOICE_BOX), "Preferred Series Values", TOP_LEFT, nullptr},
         {typeid(Fl_Button), AT(SAVE_BOX), "Save Log File", DEFAULT_ALIGN, callback_of(cb_Save)},
         {typeid(log_browser), AT(LOG_BOX), "Lookup Log", TOP_LEFT, callback_of(cb_main_log)},
         {typeid(Fl_Box), AT(STRETCH_BOX), nullptr, DEFAULT_ALIGN, nullptr},
         {typeid(Fl_Group), AT(WORK_STRIP_BOX), nullptr, DEFAULT_ALIGN, nullptr}});
    EXPECT_EQ(main_window->child(10)->box(), FL_NO_BOX) << "the stretching box is not seen";

    // Long work's strip, between the controls and the log's label: shown only while work runs.
    Fl_Group* strip = main_window->child(11)->as_group();
    // as_group gives null for a widget that is not a group, so this stops the test before strip is
    // used.
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->visible());
    expect_children(strip,
                    {{typeid(Fl_Progress), AT(WORK_BAR_BOX), nullptr, DEFAULT_ALIGN, nullptr},
                     {typeid(Fl_Button), AT(STOP_BOX), "Stop", DEFAULT_ALIGN, callback_of(cb_stop_button)}});
    // Work elsewhere reaches the strip through these globals, so they must point at the very
    // widgets checked above.
    EXPECT_EQ(work_strip, strip);
    EXPECT_EQ(work_bar, strip->child(0));
    EXPECT_EQ(stop_button, strip->child(1));
    EXPECT_GE(WORK_STRIP_BOX.y, TARGET_VALUE_BOX.y + TARGET_VALUE_BOX.h) << "below the controls";
    // With the right edges in line, the column that stretches runs through the log and not through
    // the controls.
    EXPECT_EQ(STRETCH_BOX.x + STRETCH_BOX.w, LOG_BOX.x + LOG_BOX.w) << "it stands at the log's right edge";

    Fl_Group* connection = main_window->child(5)->as_group();
    ASSERT_NE(connection, nullptr);
    expect_children(connection, {{typeid(connection_button), AT(SERIES_BUTTON_BOX), "SERIES", DEFAULT_ALIGN,
                                  callback_of(cb_button_series)},
                                 {typeid(connection_button), AT(PARALLEL_BUTTON_BOX), "PARALLEL",
                                  DEFAULT_ALIGN, callback_of(cb_button_parallel)}});

    // The globals that the rest of the program reaches the form through.
    EXPECT_EQ(input_target, main_window->child(1));
    EXPECT_EQ(tolerance, main_window->child(2));
    EXPECT_EQ(v_app, main_window->child(3));
    EXPECT_EQ(go_button, main_window->child(4));
    EXPECT_EQ(button_series, connection->child(0));
    EXPECT_EQ(button_parallel, connection->child(1));
    EXPECT_EQ(choice_resistors, main_window->child(6));
    EXPECT_EQ(choice_series, main_window->child(7));
    EXPECT_EQ(main_log, main_window->child(9));
}

TEST_F(Forms, MainWindowWidgetsCarryTheirSettings) {
    // The cast gives null if child 0 is of another class, which the next line catches.
    auto* menu_bar = dynamic_cast<Fl_Menu_Bar*>(main_window->child(0));
    ASSERT_NE(menu_bar, nullptr);
    // The same address, not just equal items: the bar uses the program's own array, so the test
    // that reads menu_ also speaks for what the bar shows.
    EXPECT_EQ(menu_bar->menu(), menu_);

    // Lets several lines be selected at once, for the copy made on release.
    EXPECT_EQ(main_log->type(), FL_MULTI_BROWSER);
    EXPECT_EQ(main_log->when(), FL_WHEN_RELEASE_ALWAYS) << "every release copies the selection";
    EXPECT_EQ(main_log->textfont(), FL_SCREEN);

    EXPECT_STREQ(main_window->child(8)->tooltip(), "Filename defined in Options");
    EXPECT_EQ(main_window->child(8)->as_group(), nullptr);
    // The static cast rests on child 8 being an Fl_Button, which the table of children in the test
    // above checks.
    EXPECT_EQ(static_cast<Fl_Button*>(main_window->child(8))->shortcut(), FL_CTRL + 's');

    EXPECT_EQ(input_target->type(), FL_NORMAL_INPUT) << "resistance words hold letters and points";
    EXPECT_EQ(input_target->when(), FL_WHEN_RELEASE) << "Enter must reach the Go button's shortcut";

    EXPECT_EQ(go_button->color(), static_cast<Fl_Color>(2));
    EXPECT_EQ(go_button->labelcolor(), FL_FOREGROUND_COLOR);
    // A shortcut is tried when the focused widget does not use the key, which is how Enter in a
    // field can start a lookup.
    EXPECT_EQ(go_button->shortcut(), FL_Enter);

    auto* connection = main_window->child(5)->as_group();
    EXPECT_EQ(connection->box(), FL_BORDER_BOX);

    // Plain buttons: a click lights one only while the mouse is held; the callbacks set the pair.
    for (Fl_Light_Button* b : {button_series, button_parallel})
        EXPECT_EQ(b->type(), FL_NORMAL_BUTTON) << b->label();

    const struct {
        Fl_Choice* choice;
        const Fl_Menu_Item* menu;
    } choices[] = {{choice_resistors, menu_Resistors}, {eseries_choice(), menu_Preferred}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.choice->label());
        EXPECT_EQ(c.choice->down_box(), FL_BORDER_BOX);
        EXPECT_EQ(c.choice->when(), FL_WHEN_RELEASE_ALWAYS) << "picking the shown item runs it again";
        // Compared by address, so the tests that read menu_Resistors and menu_Preferred also cover
        // what these two choices offer.
        EXPECT_EQ(c.choice->menu(), c.menu);
    }
}

namespace {

// The globals that make_window sets, kept while a second form is built and put back after it.
struct main_window_globals {
    // The member initialisers read the globals when the object is made, so it must exist before
    // make_window replaces them.
    Fl_Double_Window* window = main_window;
    Fl_Browser* log = main_log;
    Fl_Input* target = input_target;
    Fl_Value_Input* tolerance_field = tolerance;
    Fl_Button* go = go_button;
    Fl_Light_Button* series = button_series;
    Fl_Light_Button* parallel = button_parallel;
    Fl_Value_Input* voltage = v_app;
    Fl_Choice* resistors = choice_resistors;
    Fl_Choice* eseries_choice_kept = choice_series;

    // Runs however the test ends, also when a failed ASSERT returns early, so later tests find the
    // shown form again.
    ~main_window_globals() {
        main_window = window;
        main_log = log;
        input_target = target;
        tolerance = tolerance_field;
        go_button = go;
        button_series = series;
        button_parallel = parallel;
        v_app = voltage;
        choice_resistors = resistors;
        choice_series = eseries_choice_kept;
    }
};

} // namespace

TEST_F(Forms, MainWindowStartsWithTheDefaults) {
    // The fixture sets the shown form's controls before every test; a second form shows what
    // make_window itself sets.
    const main_window_globals kept;
    // Declared after kept and so destroyed before it: the second window goes first, with its
    // children, and then the globals return to the first one.
    std::unique_ptr<Fl_Double_Window> fresh(make_window());
    EXPECT_FALSE(fresh->shown()) << "make_window returns the window unshown";
    // Proves that the globals now lead into the second form; otherwise the checks below could be
    // reading the first.
    EXPECT_EQ(input_target->window(), fresh.get());

    EXPECT_STREQ(input_target->value(), "1200");
    const struct {
        Fl_Value_Input* field;
        double value, minimum, maximum, step;
        // The text follows the step: a step of 0.01 shows 1 as "1.00", and a step of 0.1 shows 3.3
        // with one decimal.
        const char* shown;
    } valuators[] = {{tolerance, 1, 0, 10, 0.01, "1.00"}, {v_app, 3.3, 0, 10, 0.1, "3.3"}};
    for (const auto& v : valuators) {
        SCOPED_TRACE(v.field->label());
        EXPECT_EQ(v.field->value(), v.value);
        EXPECT_EQ(v.field->minimum(), v.minimum);
        EXPECT_EQ(v.field->maximum(), v.maximum);
        EXPECT_EQ(v.field->step(), v.step);
        EXPECT_STREQ(v.field->input.value(), v.shown);
    }
    // Just one of the pair is lit at the start.
    EXPECT_EQ(button_series->value(), 1);
    EXPECT_EQ(button_parallel->value(), 0);
    EXPECT_EQ(choice_series->window(), fresh.get());
    // The value of a choice is the index of its item, so 0 is the first entry of menu_Preferred.
    EXPECT_EQ(choice_series->value(), 0);
    EXPECT_STREQ(choice_series->text(), "E24 Series Values");
    EXPECT_EQ(choice_resistors->value(), 0);
    EXPECT_STREQ(choice_resistors->text(), "2");
}

namespace {

struct menu_item_expectation {
    const char* text; // null for a terminator
    Fl_Callback* callback;
    int flags;
    // Zero is the toolkit's mark for no shortcut, so rows for items without one can leave it out.
    int shortcut = 0;
};

void expect_menu(const Fl_Menu_Item* menu, const std::vector<menu_item_expectation>& expected) {
    // A menu array carries no length, so the loop goes by the table. The table lists the
    // terminators too and must not be longer than the array.
    for (std::size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        const Fl_Menu_Item& item = menu[i];
        const menu_item_expectation& e = expected[i];
        if (e.text)
            EXPECT_STREQ(item.text, e.text);
        else
            EXPECT_EQ(item.text, nullptr);
        EXPECT_EQ(item.shortcut_, e.shortcut);
        EXPECT_EQ(item.callback_, e.callback);
        EXPECT_EQ(item.user_data_, nullptr);
        EXPECT_EQ(item.flags, e.flags);
        const bool terminator = e.text == nullptr;
        // A terminator is an item of zeros, so its label settings are expected to be zero; a real
        // item has the normal label in black 14 point Helvetica.
        EXPECT_EQ(item.labeltype_, terminator ? 0 : FL_NORMAL_LABEL);
        EXPECT_EQ(item.labelfont_, terminator ? 0 : FL_HELVETICA);
        EXPECT_EQ(item.labelsize_, terminator ? 0 : 14);
        EXPECT_EQ(item.labelcolor_, terminator ? 0u : FL_BLACK);
    }
}

// Closes a submenu or, as the last entry, the whole menu.
const menu_item_expectation END = {nullptr, nullptr, 0, 0};

} // namespace

TEST_F(Forms, MenuBarOffersFileOptionsToolsAndHelp) {
    // The array is flat: an FL_SUBMENU item opens a list that runs to the next END. After About,
    // the first END closes Help and the second closes the bar.
    expect_menu(menu_, {{"File", nullptr, FL_SUBMENU},
                        {"Import", callback_of(cb_import_values), 0, FL_CTRL + 'i'},
                        {"Quit", callback_of(cb_Quit), 0, FL_CTRL + 'q'},
                        END,
                        {"Options", nullptr, FL_SUBMENU},
                        {"Configure", callback_of(cb_Configure), 0},
                        END,
                        {"Tools", nullptr, FL_SUBMENU},
                        {"Voltage Divider...", callback_of(cb_Voltage), 0, FL_CTRL + 'd'},
                        {"Fewest Values...", callback_of(cb_Fewest), 0, FL_CTRL + 'f'},
                        END,
                        {"Help", nullptr, FL_SUBMENU},
                        {"About", callback_of(cb_About), 0},
                        END,
                        END});
}

TEST_F(Forms, SeriesChoiceOffersEverySeries) {
    // The order matters beyond looks, since an item's index is the value of the choice: E24 at 0
    // is the start-up series, and a change of order would shift E12 from index 3.
    expect_menu(menu_Preferred, {{"E24 Series Values", callback_of(cb_E24), 0},
                                 {"E24 and E96 Series Values", callback_of(cb_E241), 0},
                                 {"E6 Series Values", callback_of(cb_E6), 0},
                                 {"E12 Series Values", callback_of(cb_E12), 0},
                                 {"E48 Series Values", callback_of(cb_E48), 0},
                                 {"E96 Series Values", callback_of(cb_E96), 0},
                                 {"E192 Series Values", callback_of(cb_E192), 0},
                                 {"Parts File...", callback_of(cb_Parts), 0},
                                 END});
}

TEST_F(Forms, ResistorsChoiceOffersTwoThreeFourAndBest) {
    // The first item, "2", has index 0 and is the one shown at start-up; "Best" has index 3.
    expect_menu(menu_Resistors, {{"2", callback_of(cb_2), 0},
                                 {"3", callback_of(cb_3), 0},
                                 {"4", callback_of(cb_4), 0},
                                 {"Best", callback_of(cb_Best), 0},
                                 END});
}

TEST_F(Forms, AboutWindowNamesTheProgramAndItsVersion) {
    EXPECT_EQ(about_window->w(), 254);
    EXPECT_EQ(about_window->h(), 300);
    EXPECT_STREQ(about_window->label(), "Two Resistor Combos");
    // Built but not yet on the screen, and when it is opened it does not block the main window.
    EXPECT_FALSE(about_window->shown());
    EXPECT_FALSE(about_window->modal());

    // Labels given as null here are the texts the program is free to word; they must be there.
    const struct {
        widget_expectation widget;
        int label_size;
    } expected[] = {
        {{typeid(Fl_Box), 25, 10, 190, 25, "Two Resistor Combos", DEFAULT_ALIGN, nullptr}, 14},
        {{typeid(Fl_Box), 25, 35, 190, 25, nullptr, DEFAULT_ALIGN, nullptr}, 14},
        {{typeid(Fl_Box), 25, 60, 190, 25, nullptr, DEFAULT_ALIGN, nullptr}, 14},
        {{typeid(Fl_Box), 25, 85, 190, 25, VERSION_TEXT, DEFAULT_ALIGN, nullptr}, 14},
        {{typeid(Fl_Button), 25, 215, 190, 25, "CLOSE", DEFAULT_ALIGN, callback_of(cb_about_close)}, 14},
        {{typeid(Fl_Box), 30, 245, 185, 25, nullptr, DEFAULT_ALIGN, nullptr}, 12},
        {{typeid(Fl_Box), 25, 150, 190, 25, "Uses:", DEFAULT_ALIGN, nullptr}, 14},
        {{typeid(Fl_Box), 25, 170, 190, 25, nullptr, DEFAULT_ALIGN, nullptr}, 14},
        {{typeid(Fl_Box), 30, 120, 180, 25, nullptr, DEFAULT_ALIGN, nullptr}, 14},
    };
    // The loop below indexes the children by this table, so the counts must agree first.
    ASSERT_EQ(about_window->children(), static_cast<int>(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); i++) {
        SCOPED_TRACE(testing::Message() << "child " << i);
        Fl_Widget* child = about_window->child(static_cast<int>(i));
        // A copy, because the table is const and a missing label is filled in below.
        widget_expectation e = expected[i].widget;
        // Null in this table means any text that is not empty, whereas expect_widget takes null to
        // mean no label at all. Once the label is known to be there, it is copied into the row so
        // that the shared check accepts it.
        if (!e.label) {
            ASSERT_NE(child->label(), nullptr);
            EXPECT_STRNE(child->label(), "");
            e.label = child->label();
        }
        expect_widget(child, e);
        EXPECT_EQ(child->labelsize(), expected[i].label_size);
        // Text boxes are drawn without a frame; the one button keeps the raised look.
        EXPECT_EQ(child->box(), typeid(*child) == typeid(Fl_Box) ? FL_NO_BOX : FL_UP_BOX);
        EXPECT_STRNE(child->label(), "VER_STRING");
    }
    // Index 4 is the row of the CLOSE button.
    EXPECT_EQ(about_close, about_window->child(4));
    EXPECT_EQ(about_close->color(), static_cast<Fl_Color>(46));
    EXPECT_EQ(about_close->labelcolor(), FL_GRAY0);
}

TEST_F(Forms, ConfigurationWindowIsModalWithTheLogFolderAndSeriesPanels) {
    EXPECT_EQ(config_window->w(), 542);
    EXPECT_EQ(config_window->h(), 410);
    EXPECT_STREQ(config_window->label(), "Configuration Settings");
    // While it is open, a modal window keeps events from the program's other windows.
    EXPECT_TRUE(config_window->modal());
    EXPECT_FALSE(config_window->shown());

    expect_children(config_window, {{typeid(Fl_Tabs), 25, 25, 495, 315, nullptr, DEFAULT_ALIGN, nullptr},
                                    {typeid(Fl_Button), 390, 360, 125, 25, "Close Panel", DEFAULT_ALIGN,
                                     callback_of(cb_Close)}});
    Fl_Group* tabs = config_window->child(0)->as_group();
    // Both panels have the same box because the tabs show one of them at a time.
    expect_children(tabs, {{typeid(Fl_Group), 40, 55, 460, 270, "Log File", DEFAULT_ALIGN, nullptr},
                           {typeid(Fl_Group), 40, 55, 460, 270, "Series", DEFAULT_ALIGN, nullptr}});
    Fl_Group* panel = tabs->child(0)->as_group();
    expect_children(
        panel,
        {{typeid(Fl_Output), 60, 95, 420, 30, "Save Log File writes into:", TOP_LEFT, nullptr},
         {typeid(Fl_Button), 60, 140, 150, 30, "Choose Folder...", DEFAULT_ALIGN, callback_of(cb_Choose)},
         {typeid(Fl_Button), 225, 140, 170, 30, "Use Working Folder", DEFAULT_ALIGN, callback_of(cb_Use)},
         {typeid(Fl_Box), 60, 190, 420, 60,
          "Each save writes a new file named log_YYMMDDsssss.txt into this\n"
          "folder and shows the file's path in the log. Kept for later runs.",
          DEFAULT_ALIGN, nullptr}});
    // The global must be the field in the panel, or a newly chosen folder would not be seen there.
    EXPECT_EQ(log_folder_output, panel->child(0));

    Fl_Group* series = tabs->child(1)->as_group();
    expect_children(
        series, {{typeid(Fl_Choice), 150, 95, 80, 30, "Values from", DEFAULT_ALIGN,
                  callback_of(cb_choice_span_lower)},
                 {typeid(Fl_Choice), 270, 95, 80, 30, "to", DEFAULT_ALIGN, callback_of(cb_choice_span_upper)},
                 {typeid(Fl_Box), 60, 150, 420, 60,
                  "Ohms: each series holds its values from the first up to below the\n"
                  "second. A parts file keeps its own values. Kept for later runs.",
                  DEFAULT_ALIGN, nullptr}});
    // Each global must stand for its own end of the span; swapped, the lower choice would set the
    // upper limit.
    EXPECT_EQ(choice_span_lower, series->child(0));
    EXPECT_EQ(choice_span_upper, series->child(1));
    // Collects the texts of a menu up to its terminator, whose label is null.
    const auto labels = [](const Fl_Menu_Item* items) {
        std::vector<std::string> texts;
        for (; items->label(); items++)
            texts.push_back(items->label());
        return texts;
    };
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(labels(choice_span_lower->menu()), (std::vector<std::string>{"0.1", "1", "10", "100", "1k"}));
    EXPECT_EQ(labels(choice_span_upper->menu()), (std::vector<std::string>{"100k", "1M", "10M"}));
    // The item chosen in each menu: index 2 of the lower list and index 1 of the upper, a span
    // from 10 ohms up to below 1M.
    EXPECT_STREQ(choice_span_lower->text(), "10") << "the usual span shows at start-up";
    EXPECT_STREQ(choice_span_upper->text(), "1M");
}

namespace {

std::string asctime_now() {
    const std::time_t now = std::time(nullptr);
    // Keeps the 24 characters of the date and time and leaves out the newline that asctime adds.
    // The copy matters, because a later call writes over the buffer that asctime returns.
    return std::string(std::asctime(std::localtime(&now)), 24);
}

} // namespace

TEST_F(Forms, BannerIsSixLinesWithTheLocalTime) {
    // The clock may pass to the next second while the banner is written, so the time is taken on
    // both sides and the banner may show either.
    const std::string before = asctime_now();
    log_header(central_log);
    const std::string after = asctime_now();

    const std::vector<std::string> lines = log_lines();
    // Stops here on a wrong count, since the lines below are read by index. Exactly six also means
    // that the log held nothing before the banner.
    ASSERT_EQ(lines.size(), 6u);
    const std::string rule(35, '-');
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[1], "Resistor Combination Values Program");
    EXPECT_EQ(lines[2], std::string("Version ") + VERSION_TEXT);
    EXPECT_TRUE(lines[3] == "Time: " + before || lines[3] == "Time: " + after) << lines[3];
    EXPECT_EQ(lines[4], "GPL Version 2.0");
    EXPECT_EQ(lines[5], rule);
    // The count kept by central_log itself must agree with the lines read back.
    EXPECT_EQ(central_log->lines(), 6);
}

// The window opens at its designed size; made larger, it gives all the extra room to the log,
// and every control keeps its size and place.
TEST_F(Forms, ResizedWindowGivesTheLogAllExtraRoom) {
    struct geometry {
        int x, y, w, h;
        // EXPECT_EQ needs this operator to compare two places.
        bool operator==(const geometry& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
    };
    auto geometry_of = [](const Fl_Widget* w) { return geometry{w->x(), w->y(), w->w(), w->h()}; };
    // Child 8 is the save button and child 5 the connection group. The group's two buttons are
    // listed as well, since a resize could move them inside a group that stays put.
    std::vector<Fl_Widget*> controls = {
        main_window->child(8), input_target,    tolerance,        go_button,        main_window->child(5),
        button_series,         button_parallel, choice_resistors, eseries_choice(), v_app};
    // Read from the live window before the first resize, so the test relies on the window standing
    // at its designed size when it begins.
    std::vector<geometry> designed;
    for (Fl_Widget* c : controls)
        designed.push_back(geometry_of(c));

    // Wider only, taller only, then both. The last entry returns to the designed size, which
    // checks the way back and leaves the shared window as later tests expect it.
    const struct {
        int w, h;
    } sizes[] = {{800, MAIN_WINDOW_H}, {MAIN_WINDOW_W, 900}, {1024, 768}, {MAIN_WINDOW_W, MAIN_WINDOW_H}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.w << " by " << size.h);
        main_window->size(size.w, size.h);
        settle();
        // The log's corner stays and the whole difference goes into its size: at 1024 by 768 it
        // gains 1024 - MAIN_WINDOW_W in width and 768 - MAIN_WINDOW_H in height.
        EXPECT_EQ(geometry_of(main_log), (geometry{LOG_BOX.x, LOG_BOX.y, LOG_BOX.w + size.w - MAIN_WINDOW_W,
                                                   LOG_BOX.h + size.h - MAIN_WINDOW_H}));
        // The bar follows the window's width but keeps its height.
        EXPECT_EQ(geometry_of(main_window->child(0)), (geometry{0, 0, size.w, MENU_BAR_BOX.h}))
            << "the menu bar";
        for (std::size_t i = 0; i < controls.size(); i++)
            EXPECT_EQ(geometry_of(controls[i]), designed[i]) << controls[i]->label();
    }
}
