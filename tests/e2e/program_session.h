// End-to-end harness: the real rescombo binary on a private X server with a window manager,
// driven as a user drives it (real key and pointer events through XTEST), observed through its
// windows, its clipboard, the files it writes and its exit status.
#pragma once

#include "main_window_layout.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct _XDisplay;

// A point in a window, in the window's own coordinates (as the forms lay the widgets out).
struct spot {
    int x;
    int y;
};

constexpr spot centre_of(const layout_box& box) { return {box.x + box.w / 2, box.y + box.h / 2}; }

// Where the program's controls are: the centre of each, from the form's own layout numbers.
namespace main_form {
constexpr spot series = centre_of(SERIES_BUTTON_BOX);
constexpr spot parallel = centre_of(PARALLEL_BUTTON_BOX);
constexpr spot resistors_choice = centre_of(RESISTORS_BOX);
constexpr spot eseries_choice = centre_of(ESERIES_CHOICE_BOX);
constexpr spot target_value = centre_of(TARGET_VALUE_BOX);
constexpr spot go = centre_of(GO_BOX);
// A point of the Go button's green face that its label never covers: green there means the
// window has been drawn.
constexpr spot go_face{GO_BOX.x + 6, GO_BOX.y + 5};
constexpr spot tolerance = centre_of(TOLERANCE_BOX);
constexpr spot voltage = centre_of(VOLTAGE_BOX);
constexpr spot save_log_file = centre_of(SAVE_BOX);
// The middle of each connection button's light, yellow while lit.
constexpr spot series_light{SERIES_BUTTON_BOX.x + 8, SERIES_BUTTON_BOX.y + SERIES_BUTTON_BOX.h / 2};
constexpr spot parallel_light{PARALLEL_BUTTON_BOX.x + 8, PARALLEL_BUTTON_BOX.y + PARALLEL_BUTTON_BOX.h / 2};
constexpr long LIGHT_LIT = 0xFFFF00;
// The series choice's items, from the top.
extern const char* const ESERIES_ITEMS[8];
// The Resistors choice's items, from the top.
extern const char* const RESISTORS_ITEMS[3];
// The middle of a log line, the first one 2 pixels below the browser's top edge. The lines are
// as far apart as the fixed-width face is high, which depends on the fonts installed, so the
// height is measured on the session's X server. Valid for the lines in view when the log is
// scrolled to its top.
spot log_line(int line);
} // namespace main_form

namespace about_form {
constexpr spot close{120, 227};
} // namespace about_form

// The toolkit's file chooser.
namespace chooser_form {
constexpr spot cancel{442, 357};
} // namespace chooser_form

namespace config_form {
constexpr spot close_panel{452, 372};
constexpr spot choose_folder{135, 155};
constexpr spot use_working_folder{310, 155};
constexpr spot series_tab{115, 40};
} // namespace config_form

// The toolkit's folder chooser, as Choose Folder... opens it.
extern const char FOLDER_CHOOSER_TITLE[];

// The windows' titles, as the window system shows them.
extern const char MAIN_TITLE[];
extern const char ABOUT_TITLE[];
extern const char CONFIG_TITLE[];

using window_id = unsigned long;

struct window_size {
    int width;
    int height;
};

// A log file written by "Save Log File".
struct saved_log {
    std::string name;  // file name in the working directory; empty when no file was written
    std::string bytes; // the whole file, unchanged
    // The lines without their CR LF ends; a last piece without CR LF is kept as a line too.
    std::vector<std::string> lines() const;
};

class program_session {
public:
    program_session() = default;
    program_session(const program_session&) = delete;
    program_session& operator=(const program_session&) = delete;
    // Ends the program if it still runs, the window manager and the X server, and removes the
    // working directory (kept, and named on stderr, when the test failed).
    ~program_session();

    // Starts a private X server with a window manager, then the program in a fresh working
    // directory, and waits until its main window is shown, drawn and has the keyboard focus.
    // The program's home (its settings) is a fresh folder of the session's own, or home when
    // given: a later session given the same home sees the settings an earlier one stored.
    ::testing::AssertionResult start(const std::string& home = "");

    window_id main_window() const { return main_window_; }
    const std::string& working_dir() const { return working_dir_; }
    const std::string& home_dir() const { return home_; }

    // ---- Windows ----
    // Waits for a shown window with exactly this title; 0 when none appears in time.
    window_id wait_for_window(const std::string& title);
    // Waits until no window with this title is shown; false when one still is.
    bool wait_for_no_window(const std::string& title);
    // How many windows with exactly this title are shown now.
    int count_windows(const std::string& title);
    // Waits until the window has the keyboard focus.
    bool wait_for_focus(window_id window);
    // Waits until the window shows its content: two readings of its pixels in a row agree and
    // hold more than one colour.
    bool wait_until_drawn(window_id window);
    // The managed windows from bottom to top, as the window manager stacks them.
    std::vector<window_id> stacking_order();
    window_size size_of(window_id window);
    // The colour of one pixel as 0xRRGGBB, or -1 when it cannot be read.
    long pixel(window_id window, spot at);
    // All pixels of the window, for comparing two states of it.
    std::string pixels(window_id window);
    // The pixels of one box of the window (a widget's, from the form's layout numbers).
    std::string pixels_in(window_id window, const layout_box& box);
    // Waits until the window's pixels differ from before and then hold still.
    bool wait_for_change(window_id window, const std::string& before);
    // Moves the window so that its top left corner is at x, y on the screen.
    void move_window(window_id window, int x, int y);
    // Resizes the window through the window manager, as dragging its border does, and waits
    // until it has the new size.
    bool resize_window(window_id window, int width, int height);
    // The window system's close control: a close request through the window manager.
    void close_window(window_id window);

    // ---- Input ----
    // Real key and pointer events (XTEST), in order: the program handles them before anything
    // asked of it afterwards. Keys go to the window that has the focus. A failing tool is a
    // test failure.
    // A click with the left button; modifiers as xdotool names them ("shift", "ctrl").
    // The pointer is parked outside every window afterwards, so no tooltip comes up. Returns
    // once the click is on its way to the program, ahead of any key sent afterwards.
    void click(window_id window, spot at, const std::string& modifiers = "");
    void click(spot at, const std::string& modifiers = "") { click(main_window_, at, modifiers); }
    // Presses the left button at from, moves to to in steps and releases it there once the pixel
    // at to has changed: to must look different when the drag has reached it, and not before
    // (a line turns selected, a scroll bar's thumb arrives).
    void drag(window_id window, spot from, spot to);
    void type(const std::string& text);
    // Keys by their X names, with modifiers as "shift+Return".
    void key(const std::string& keys);
    // Opens a menu of the main window's menu bar and leaves it open (Escape closes it).
    void open_menu(const std::string& menu);
    // Opens a menu of the main window's menu bar and picks an item: ("File", "Quit").
    void choose_menu(const std::string& menu, const std::string& item);
    // Opens the series choice with a click and picks one of main_form::ESERIES_ITEMS with a
    // second click, also the item it shows already. The choice then shows the item picked, or
    // shown_after when given (an item whose work was cancelled or refused shows the one before).
    void choose_eseries(const std::string& item, const std::string& shown_after = "");
    // The same for the Resistors choice and main_form::RESISTORS_ITEMS.
    void choose_resistors(const std::string& item);
    // Waits for work just started to end: Go greys while work runs. Work that ends within the
    // toolkit's first turn never greys it, so the wait for it to grey is short.
    void wait_for_work_to_end();
    // Drags the log's scroll bar thumb from the bottom, where every new line leaves it, to the
    // top, so that main_form::log_line holds again. For a log longer than the panel.
    void scroll_log_to_top();

    // ---- Output ----
    bool screenshot(window_id window, const std::string& png_path);
    // The screen where the window is, with whatever lies over it, such as an open menu.
    bool screenshot_of_screen_over(window_id window, const std::string& png_path);
    // The system clipboard as text, as the program serves it from its event loop once it has
    // handled the input sent before. A test failure when nobody owns the clipboard. "primary"
    // reads the primary selection instead, which a middle click pastes.
    std::string clipboard(const std::string& selection = "clipboard");
    // Clicks "Save Log File" and returns the file once the program has closed it; a test
    // failure when no file comes. The click leaves the keyboard focus on the button, as a
    // user's click does: click Target Value before typing into it again.
    saved_log save_log();
    // Waits until the program closes a file it wrote into the working directory whose name
    // starts with prefix and ends with suffix; returns the name, or "" when none came in time.
    // Files written since the last call count too.
    std::string wait_for_written_file(const std::string& prefix, const std::string& suffix);
    void forget_written_files();
    // Watches one more folder for written files (a log folder outside the working directory).
    bool watch_folder(const std::string& folder);
    std::string read_file(const std::string& name) const;

    // ---- The process ----
    // Waits for the program to end; its exit status, or -1 when it still runs after timeout.
    int wait_for_exit(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool running() const { return pid_ > 0; }

private:
    std::vector<window_id> find_shown_windows(const std::string& title);
    ::testing::AssertionResult xdotool(const std::vector<std::string>& arguments);
    // until_delivered false: for a click that leaves the pointer grabbed (one that opens a menu).
    void send_click(window_id window, spot at, const std::string& modifiers, bool until_delivered);
    bool wait_until_pointer_delivered();
    // Opens a choice with a click and clicks the item at index, shown the item it showed before.
    void pick_from_choice(spot choice, int index, int& shown);

    xvfb_server server_;
    _XDisplay* display_ = nullptr;
    pid_t pid_ = -1;
    int exit_status_ = -1;
    window_id main_window_ = 0;
    std::string working_dir_;
    std::string home_;
    bool own_home_ = true;
    int file_events_ = -1;
    int shown_eseries_ = 0;   // the item the series choice shows, as this session has picked
    int shown_resistors_ = 0; // the same for the Resistors choice
};

// A fixture whose tests start with the program running, its main window focused.
class program_test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(program.start()); }

    program_session program;
};
