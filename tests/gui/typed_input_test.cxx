// What a person types into the main window, typed key by key as the toolkit delivers it: Target
// Value reads resistance words or refuses them with a reason, the decimal fields take a comma as a
// point and select text under the mouse, Tab walks the window as the eye reads it, and the log
// folder must be a folder.
#include "divider_window.h"
#include "log_folder.h"
#include "main_window_fixture.h"

#include <FL/Fl_Menu_Item.H>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Delivers one key to the window with the focus, as the toolkit's event loop does.
int press_key(int key, const char* text, int modifiers = 0) {
    // Static because Fl::e_text keeps pointing at it after this function returns. It holds seven
    // characters and the terminator; snprintf cuts anything longer.
    static char typed[8];
    std::snprintf(typed, sizeof typed, "%s", text);
    // Widgets read the key, its modifiers and its text from these globals, so they must be set
    // before Fl::handle runs.
    Fl::e_keysym = key;
    Fl::e_state = modifiers;
    Fl::e_text = typed;
    Fl::e_length = static_cast<int>(std::char_traits<char>::length(typed));
    // A key goes to the window that holds the focused widget, so the same helper types into the
    // divider window's fields too; with no focus it goes to the main window.
    const int taken = Fl::handle(FL_KEYBOARD, Fl::focus() ? Fl::focus()->window() : main_window);
    // Reset so that a modifier held for this key does not colour the next event.
    Fl::e_state = 0;
    return taken;
}

// Types text character by character into the widget with the focus.
void type_text(const std::string& text) {
    for (char c : text) {
        const char one[2] = {c, '\0'};
        // The cast keeps a character above 127 from becoming a negative key number.
        press_key(static_cast<unsigned char>(c), one);
    }
}

// Sent as a key and not as a direct call, so the lookup is reached through the Go button's
// shortcut, as it is for a person at the keyboard.
void press_enter() { press_key(FL_Enter, "\r"); }

class TypedInput : public main_window_test {
protected:
    static std::vector<std::string> typed_lookup(const std::string& text) {
        input_target->take_focus();
        input_target->value("");
        type_text(text);
        // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form.
        EXPECT_STREQ(input_target->value(), text.c_str()) << "the field drops or changes nothing typed";
        // Emptied after the typing, so that only what Enter causes is returned.
        start_with_empty_log();
        press_enter();
        return log_lines();
    }
};

} // namespace

TEST_F(TypedInput, ResistanceWordsGiveTheReportOfTheirWholeOhms) {
    const struct {
        const char* typed;
        const char* as_digits; // the same lookup written as a plain whole number and label
    } cases[] = {
        {"4700", "4700"},
        {"04700", "4700"},
        {"4k7", "4700"},
        {"4.7k", "4700"},
        {"47K", "47000"},
        {"1M", "1000000"},
        {"2M2", "2200000"},
        {"470R", "470"},
        {"1k00", "1000"},
        {"1200.0", "1200"},
        {"  4k7 R19  ", "4700 R19"},
        {"1", "1"},
        {"10999999", "10999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<std::string> typed = typed_lookup(c.typed);
        const std::vector<std::string> digits = typed_lookup(c.as_digits);
        // Whole reports are compared, so no pairs need to be spelled out here: 4k7 is 4.7 times
        // 1000 and must give what 4700 gives, and 2M2 what 2200000 gives.
        EXPECT_EQ(typed, digits);
        ASSERT_FALSE(typed.empty());
        // Two equal results do not yet show that a lookup ran; a header at the start does.
        EXPECT_EQ(typed[0].rfind("SERIES ", 0), 0u) << typed[0];
    }
}

TEST_F(TypedInput, AnyOtherTextWritesItsReasonAndNoReportAndIsLeftSelected) {
    const struct {
        // Among the cases, 0.0005 ohm is half a milliohm, 200M is twice the upper limit of
        // 100000000, and of the 26 letters the line quotes only the first 20, up to T.
        const char* typed;
        const char* line;
    } cases[] = {
        {"4k7x", "!Target Value: not a resistance: 4k7x"},
        {"-1200", "!Target Value: not a resistance: -1200"},
        {"1e3", "!Target Value: not a resistance: 1e3"},
        {"0.0005", "!Target Value: finer than a milliohm: 0.0005"},
        {"0", "!Target Value: outside 0.001 to 100000000 ohms: 0"},
        {"99999999999", "!Target Value: outside 0.001 to 100000000 ohms: 99999999999"},
        {"200M", "!Target Value: outside 0.001 to 100000000 ohms: 200M"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "!Target Value: not a resistance: ABCDEFGHIJKLMNOPQRST"},
        {"   ", "!Target Value: empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typed_lookup(c.typed), std::vector<std::string>{c.line});
        // The field keeps its whole text even where the log line cuts it.
        EXPECT_STREQ(input_target->value(), c.typed);
        EXPECT_EQ(Fl::focus(), input_target);
        EXPECT_EQ(input_target->mark(), 0) << "selected, ready to be typed over";
        EXPECT_EQ(input_target->position(), input_target->size());
    }
}

TEST_F(TypedInput, EnterRightAfterASeriesChangeSaysTheFieldIsEmpty) {
    // Counted from zero, item 3 follows E24, E24 with E96, and E6. The callback is given the
    // choice as its widget.
    menu_Preferred[3].do_callback(choice_series); // E12, which empties Target Value
    start_with_empty_log();
    press_enter();
    EXPECT_EQ(log_lines(), std::vector<std::string>{"!Target Value: empty."});
}

TEST_F(TypedInput, DecimalCommaIsADecimalPoint) {
    const struct {
        // The first two fields belong to the main window, the other four to the divider window.
        Fl_Value_Input* field;
        const char* typed;
        double value;
    } cases[] = {
        {v_app, "5,5", 5.5},        {tolerance, "0,25", 0.25},       {divider_vin, "12,5", 12.5},
        {divider_vout, "3,3", 3.3}, {divider_tolerance, "0,5", 0.5}, {divider_part_tolerance, "0,1", 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        c.field->take_focus();
        c.field->input.value("");
        type_text(c.typed);
        // An exact comparison: the text with a comma must give the very double that the literal
        // with a point gives.
        EXPECT_EQ(c.field->value(), c.value);
    }
    // The loop left 5,5 in Voltage and 0,25 in Tolerance%, so one lookup now shows that both
    // values reach the header.
    start_with_empty_log();
    go_button->do_callback();
    ASSERT_FALSE(log_lines().empty());
    EXPECT_EQ(log_lines()[0], "SERIES                 1200    +/-  0.25%  Vapp= 5.50 Volts");
}

TEST_F(TypedInput, DraggingAcrossAValueFieldSelectsItsTextAndKeepsItsValue) {
    const int y = tolerance->y() + tolerance->h() / 2;
    // The drag starts 3 pixels inside the left edge and moves in steps of 5 to just short of the
    // right edge, at half the field's height.
    Fl::e_x = tolerance->x() + 3;
    Fl::e_y = y;
    Fl::e_x_root = Fl::e_x;
    Fl::e_y_root = Fl::e_y;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    // Zero means a single click; a double click would select by words.
    Fl::e_clicks = 0;
    Fl::handle(FL_PUSH, main_window);
    for (int x = tolerance->x() + 3; x < tolerance->x() + tolerance->w() - 3; x += 5) {
        Fl::e_x = Fl::e_x_root = x;
        Fl::handle(FL_DRAG, main_window);
    }
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, main_window);
    settle();
    // A plain Fl_Value_Input turns a mouse drag into steps of its value, so an unchanged 1 shows
    // that this field does not.
    EXPECT_EQ(tolerance->value(), 1);
    EXPECT_STREQ(tolerance->input.value(), "1.00");
    EXPECT_NE(tolerance->input.mark(), tolerance->input.position()) << "the text is selected";
}

TEST_F(TypedInput, TabWalksTheWindowAsTheEyeReadsIt) {
    Fl_Widget* save = nullptr;
    // The save button is looked up by its label. If none matches, save stays null and the
    // comparison at the end fails.
    for (int i = 0; i < main_window->children(); i++)
        if (main_window->child(i)->label() && std::string(main_window->child(i)->label()) == "Save Log File")
            save = main_window->child(i);
    const std::vector<Fl_Widget*> expected = {
        &tolerance->input, &v_app->input, go_button, button_series, button_parallel,
        choice_resistors,  choice_series, save,      main_log};
    input_target->take_focus();
    std::vector<Fl_Widget*> walked;
    // The walk starts in Target Value, which is therefore not in the list; nine presses of Tab
    // must reach the nine widgets in this order.
    for (std::size_t i = 0; i < expected.size(); i++) {
        press_key(FL_Tab, "\t");
        walked.push_back(Fl::focus());
    }
    EXPECT_EQ(walked, expected);
}

TEST_F(TypedInput, LogFolderMustBeAFolder) {
    const std::string file =
        std::filesystem::temp_directory_path() / ("rescombo-folder-" + std::to_string(getpid()));
    std::FILE* made = std::fopen(file.c_str(), "w");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    // Built from a name that already holds the process id, so nothing is expected to exist there.
    const std::string missing = file + "-missing";
    // Gives the folder a known setting, which both refusals must leave in place.
    set_log_folder("");
    for (const std::string& picked : {file, missing}) {
        SCOPED_TRACE(picked);
        start_with_empty_log();
        take_log_folder(picked.c_str());
        EXPECT_EQ(log_lines(), std::vector<std::string>{"!Log folder: not a folder: " + picked});
        EXPECT_EQ(log_folder(), "") << "the folder in force stays";
    }
    // A real folder is the counterpart to the two refusals: it is taken over as the setting,
    // spelled as it was passed.
    const std::string folder = std::filesystem::temp_directory_path().string();
    take_log_folder(folder.c_str());
    EXPECT_EQ(log_folder(), folder);
    // The setting outlives the test, so it is put back for those that follow.
    set_log_folder("");
    std::remove(file.c_str());
}
