#include "program_session.h"

#include "private_home.h"
#include "process.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <limits.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

const char MAIN_TITLE[] = "Resistor Combination Calculator";
const char ABOUT_TITLE[] = "Two Resistor Combos";
const char CONFIG_TITLE[] = "Configuration Settings";
const char FOLDER_CHOOSER_TITLE[] = "Log Folder";
const char* const main_form::ESERIES_ITEMS[8] = {
    "E24 Series Values", "E24 and E96 Series Values", "E6 Series Values",   "E12 Series Values",
    "E48 Series Values", "E96 Series Values",         "E192 Series Values", "Parts File..."};
const char* const main_form::RESISTORS_ITEMS[3] = {"2", "3", "4"};

namespace {

// A log line's height as the program's browser measures it: the toolkit's normal text size in
// font 13, which the program points at the fixed-width face "monospace". Measured once, on the
// display of the first session; every session of a run has the same fonts.
int log_line_height() {
    static int height = 0;
    if (height == 0) {
        fl_open_display();
        Fl::set_font(FL_SCREEN, "monospace");
        fl_font(FL_SCREEN, FL_NORMAL_SIZE);
        height = fl_height();
    }
    return height;
}

} // namespace

spot main_form::log_line(int line) {
    const int height = log_line_height();
    return {200, LOG_BOX.y + 2 + (line - 1) * height + height / 2};
}

namespace {

using namespace std::chrono_literals;

// Generous, so that a loaded machine or a sanitizer build does not fail a test; a passing test
// never waits them out.
const std::chrono::milliseconds WAIT_TIMEOUT = 10s;
const std::chrono::milliseconds POLL_INTERVAL = 20ms;
const std::chrono::milliseconds TOOL_TIMEOUT = 10s;

// Where the pointer rests between actions: the screen's bottom right corner, which the window
// manager's placement leaves free.
const char PARK_X[] = "1279";
const char PARK_Y[] = "1023";
const int DRAG_STEPS = 8;

// The main window's menu bar: each menu's title centre and its items from the top. The items
// of an open menu are 21 pixels apart, the first one centred 36 pixels below the window's top.
struct menu_entry {
    const char* menu;
    int x;
    std::vector<std::string> items;
};
const menu_entry MENUS[] = {
    {"File", 20, {"Import", "Quit"}},
    {"Options", 77, {"Configure"}},
    {"Tools", 135, {"Voltage Divider...", "Fewest Values..."}},
    {"Help", 183, {"About"}},
};
const int MENU_TITLE_Y = 12;
const int MENU_FIRST_ITEM_Y = 36;
const int MENU_ITEM_HEIGHT = 21;
// An open choice lays its items out like a menu, the item it shows over the choice itself.
const int CHOICE_ITEM_HEIGHT = 21;
// The log's scroll bar: the lowest point of its thumb while the newest line is in view (the
// thumb then sits right on the lower arrow), the highest point of the thumb at the top, and the
// thumb's colour.
const spot LOG_THUMB_AT_BOTTOM{555, 598};
const spot LOG_THUMB_AT_TOP{555, 240};
const long THUMB_COLOUR = 0xC0C0C0;

// Windows come and go while the tests look at them; an error about a window that has just
// gone is an answer, not a reason to end the test program (Xlib's default).
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

bool poll_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = WAIT_TIMEOUT) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

std::string hex_id(window_id window) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", window);
    return text;
}

bool has_title(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

bool is_shown(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Walks the whole window tree: the window manager puts each top-level window into a frame.
void collect_shown_windows(Display* display, Window parent, const std::string& title,
                           std::vector<window_id>& found) {
    Window root, parent_of_parent;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parent_of_parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; i++) {
        if (has_title(display, children[i], title) && is_shown(display, children[i]))
            found.push_back(children[i]);
        collect_shown_windows(display, children[i], title, found);
    }
    if (children)
        XFree(children);
}

// Pixels as XGetImage gives them on a 24-bit screen: 4 bytes each.
bool has_two_colours(const std::string& pixels) {
    for (std::size_t at = 4; at + 4 <= pixels.size(); at += 4)
        if (pixels.compare(at, 4, pixels, 0, 4) != 0)
            return true;
    return false;
}

std::string make_working_dir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/rescombo-e2e-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : "";
}

} // namespace

std::vector<std::string> saved_log::lines() const {
    std::vector<std::string> result;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", begin);
        if (end == std::string::npos) {
            result.push_back(bytes.substr(begin));
            break;
        }
        result.push_back(bytes.substr(begin, end - begin));
        begin = end + 2;
    }
    return result;
}

program_session::~program_session() {
    const bool failed = ::testing::Test::HasFailure();
    // What the screen showed when the test failed tells more than any message.
    if (failed && display_ && !working_dir_.empty())
        run({"import", "-window", "root", working_dir_ + "/failure.png"}, nullptr, TOOL_TIMEOUT);
    if (pid_ > 0)
        terminate(pid_);
    if (display_)
        XCloseDisplay(display_);
    if (file_events_ != -1)
        close(file_events_);
    if (!working_dir_.empty()) {
        if (failed) {
            std::fprintf(stderr,
                         "The program's working directory, with a picture of the screen, is kept: %s\n",
                         working_dir_.c_str());
        } else {
            std::error_code ignored;
            std::filesystem::remove_all(working_dir_, ignored);
            if (own_home_)
                std::filesystem::remove_all(home_, ignored);
        }
    }
}

::testing::AssertionResult program_session::start(const std::string& home) {
    // The tests' pixels and pictures are those of the toolkit's standard look.
    unsetenv("FLTK_SCHEME");
    if (!server_.start(true))
        return ::testing::AssertionFailure() << server_.error();
    display_ = XOpenDisplay(server_.display().c_str());
    if (!display_)
        return ::testing::AssertionFailure() << "cannot open the test display " << server_.display();
    XSetErrorHandler(ignore_x_error);

    working_dir_ = make_working_dir();
    if (working_dir_.empty())
        return ::testing::AssertionFailure() << "cannot create a working directory";
    // The program's settings live in a home of the test's own, next to the working directory.
    own_home_ = home.empty();
    home_ = own_home_ ? working_dir_ + ".home" : home;
    if (!use_home(home_))
        return ::testing::AssertionFailure() << "cannot make the home folder " << home_;
    file_events_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (file_events_ < 0 || inotify_add_watch(file_events_, working_dir_.c_str(), IN_CLOSE_WRITE) < 0)
        return ::testing::AssertionFailure() << "cannot watch the working directory";

    pid_ = spawn({RESCOMBO_BINARY}, -1, working_dir_);
    if (pid_ < 0)
        return ::testing::AssertionFailure() << "cannot start " << RESCOMBO_BINARY;
    main_window_ = wait_for_window(MAIN_TITLE);
    if (!main_window_) {
        if (!running())
            return ::testing::AssertionFailure()
                   << "the program ended at start-up with status " << exit_status_;
        return ::testing::AssertionFailure() << "no window titled \"" << MAIN_TITLE << "\" appeared";
    }
    if (!wait_for_focus(main_window_))
        return ::testing::AssertionFailure() << "the main window did not get the keyboard focus";
    // Clicks before the first drawing can be lost (a browser ignores them), so wait for it.
    if (!poll_until([&] { return pixel(main_window_, main_form::go_face) == 0x00FF00; }))
        return ::testing::AssertionFailure() << "the main window was not drawn (no green Go button)";
    return ::testing::AssertionSuccess();
}

// ---- Windows ----

std::vector<window_id> program_session::find_shown_windows(const std::string& title) {
    std::vector<window_id> found;
    collect_shown_windows(display_, DefaultRootWindow(display_), title, found);
    return found;
}

window_id program_session::wait_for_window(const std::string& title) {
    window_id found = 0;
    poll_until([&] {
        const std::vector<window_id> windows = find_shown_windows(title);
        if (!windows.empty())
            found = windows.front();
        // A program that has ended shows nothing more.
        return found != 0 || wait_for_exit(0ms) != -1;
    });
    return found;
}

bool program_session::wait_for_no_window(const std::string& title) {
    return poll_until([&] { return find_shown_windows(title).empty(); });
}

int program_session::count_windows(const std::string& title) {
    return static_cast<int>(find_shown_windows(title).size());
}

bool program_session::wait_for_focus(window_id window) {
    return poll_until([&] {
        Window focus = 0;
        int revert;
        XGetInputFocus(display_, &focus, &revert);
        return focus == window;
    });
}

bool program_session::wait_until_drawn(window_id window) {
    std::string previous;
    return poll_until([&] {
        const std::string now = pixels(window);
        const bool drawn = !now.empty() && now == previous && has_two_colours(now);
        previous = now;
        return drawn;
    });
}

std::vector<window_id> program_session::stacking_order() {
    std::vector<window_id> windows;
    const Atom stacking = XInternAtom(display_, "_NET_CLIENT_LIST_STACKING", False);
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), stacking, 0, 1024, False, XA_WINDOW, &type,
                           &format, &count, &remaining, &data) == Success &&
        data) {
        const Window* list = reinterpret_cast<const Window*>(data);
        windows.assign(list, list + count);
    }
    if (data)
        XFree(data);
    return windows;
}

window_size program_session::size_of(window_id window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return {0, 0};
    return {attributes.width, attributes.height};
}

long program_session::pixel(window_id window, spot at) {
    XImage* image = XGetImage(display_, window, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    const long value = static_cast<long>(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return value;
}

std::string program_session::pixels(window_id window) {
    const window_size size = size_of(window);
    if (size.width <= 0 || size.height <= 0)
        return "";
    XImage* image = XGetImage(display_, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    if (!image)
        return "";
    std::string bytes(image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

void program_session::wait_for_work_to_end() {
    const auto go_active = [&] { return pixel(main_window_, main_form::go_face) == 0x00FF00; };
    poll_until([&] { return !go_active(); }, std::chrono::seconds(1));
    poll_until(go_active, std::chrono::minutes(2));
}

std::string program_session::pixels_in(window_id window, const layout_box& box) {
    XImage* image = XGetImage(display_, window, box.x, box.y, box.w, box.h, AllPlanes, ZPixmap);
    if (!image)
        return "";
    std::string bytes(image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

bool program_session::wait_for_change(window_id window, const std::string& before) {
    std::string previous;
    return poll_until([&] {
        const std::string now = pixels(window);
        const bool settled = !now.empty() && now != before && now == previous;
        previous = now;
        return settled;
    });
}

bool program_session::resize_window(window_id window, int width, int height) {
    if (!xdotool({"windowsize", hex_id(window), std::to_string(width), std::to_string(height)}))
        return false;
    return poll_until([&] {
        const window_size size = size_of(window);
        return size.width == width && size.height == height;
    });
}

void program_session::move_window(window_id window, int x, int y) {
    if (!xdotool({"windowmove", hex_id(window), std::to_string(x), std::to_string(y)}))
        return;
    const bool moved = poll_until([&] {
        int screen_x = -1, screen_y = -1;
        Window child;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &screen_x, &screen_y,
                              &child);
        return screen_x == x && screen_y == y;
    });
    if (!moved)
        ADD_FAILURE() << "the window manager did not move window " << hex_id(window) << " to " << x << ", "
                      << y;
}

void program_session::close_window(window_id window) {
    const int status = run({"wmctrl", "-i", "-c", hex_id(window)}, nullptr, TOOL_TIMEOUT);
    if (status != 0)
        ADD_FAILURE() << "wmctrl -c " << hex_id(window) << " ended with status " << status;
}

// ---- Input ----

::testing::AssertionResult program_session::xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const int status = run(argv, nullptr, TOOL_TIMEOUT);
    if (status == 0)
        return ::testing::AssertionSuccess();
    std::string command;
    for (const std::string& a : argv)
        command += a + " ";
    ADD_FAILURE() << command << "ended with status " << status;
    return ::testing::AssertionFailure();
}

void program_session::click(window_id window, spot at, const std::string& modifiers) {
    send_click(window, at, modifiers, true);
}

void program_session::send_click(window_id window, spot at, const std::string& modifiers,
                                 bool until_delivered) {
    std::vector<std::string> arguments;
    if (!modifiers.empty())
        arguments.insert(arguments.end(), {"keydown", modifiers});
    arguments.insert(arguments.end(), {"mousemove", "--window", hex_id(window), std::to_string(at.x),
                                       std::to_string(at.y), "click", "1", "mousemove", PARK_X, PARK_Y});
    xdotool(arguments);
    if (until_delivered && !wait_until_pointer_delivered())
        ADD_FAILURE() << "the click at " << at.x << ", " << at.y << " did not reach the program";
    // A modifier released before the click has gone on would be missing from it.
    if (!modifiers.empty())
        xdotool({"keyup", modifiers});
}

// The window manager holds every click on a window until it has looked at it (its click to
// focus), while key events go on to the program at once: a key sent right after a click can
// overtake it, and so can a request for the clipboard. Until the click, its release included,
// has gone on to the program, the pointer is grabbed, by the window manager and then by the
// program itself; once nobody holds it, the click is on its way ahead of whatever comes next.
bool program_session::wait_until_pointer_delivered() {
    const Window root = DefaultRootWindow(display_);
    return poll_until([&] {
        const int status =
            XGrabPointer(display_, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
        if (status != GrabSuccess)
            return false;
        XUngrabPointer(display_, CurrentTime);
        XSync(display_, False);
        return true;
    });
}

void program_session::drag(window_id window, spot from, spot to) {
    const long before = pixel(window, to);
    std::vector<std::string> arguments = {
        "mousemove", "--window", hex_id(window), std::to_string(from.x), std::to_string(from.y),
        "mousedown", "1"};
    for (int step = 1; step <= DRAG_STEPS; step++) {
        const int x = from.x + (to.x - from.x) * step / DRAG_STEPS;
        const int y = from.y + (to.y - from.y) * step / DRAG_STEPS;
        arguments.insert(arguments.end(),
                         {"mousemove", "--window", hex_id(window), std::to_string(x), std::to_string(y)});
    }
    xdotool(arguments);
    // The toolkit merges the pointer motions that arrive together and passes the last one on only
    // after all of them, a release included: released at once, a drag can reach the program as a
    // click where it began. So the button stays down until the drag shows on the screen.
    if (!poll_until([&] { return pixel(window, to) != before; }))
        ADD_FAILURE() << "the drag to " << to.x << ", " << to.y << " changed nothing there";
    xdotool({"mouseup", "1", "mousemove", PARK_X, PARK_Y});
    if (!wait_until_pointer_delivered())
        ADD_FAILURE() << "the drag's release did not reach the program";
}

void program_session::type(const std::string& text) { xdotool({"type", "--delay", "10", "--", text}); }

void program_session::key(const std::string& keys) {
    std::vector<std::string> arguments = {"key", "--"};
    std::istringstream names(keys);
    std::string name;
    while (names >> name)
        arguments.push_back(name);
    xdotool(arguments);
}

void program_session::choose_menu(const std::string& menu, const std::string& item) {
    for (const menu_entry& entry : MENUS) {
        if (menu != entry.menu)
            continue;
        for (std::size_t i = 0; i < entry.items.size(); i++) {
            if (entry.items[i] != item)
                continue;
            // A click opens the menu and leaves it open, the pointer grabbed by the program; the
            // second click picks the item and ends the grab.
            send_click(main_window_, {entry.x, MENU_TITLE_Y}, "", false);
            click({entry.x, MENU_FIRST_ITEM_Y + static_cast<int>(i) * MENU_ITEM_HEIGHT});
            return;
        }
    }
    ADD_FAILURE() << "the menu bar has no item " << menu << " / " << item;
}

void program_session::open_menu(const std::string& menu) {
    for (const menu_entry& entry : MENUS)
        if (menu == entry.menu) {
            send_click(main_window_, {entry.x, MENU_TITLE_Y}, "", false);
            return;
        }
    ADD_FAILURE() << "the menu bar has no menu " << menu;
}

namespace {

// The index of item among items, or -1.
template <std::size_t N> int index_of(const char* const (&items)[N], const std::string& item) {
    const auto found = std::find(std::begin(items), std::end(items), item);
    return found == std::end(items) ? -1 : static_cast<int>(found - std::begin(items));
}

} // namespace

void program_session::pick_from_choice(spot choice, int index, int& shown) {
    send_click(main_window_, choice, "", false);
    click({choice.x, choice.y + (index - shown) * CHOICE_ITEM_HEIGHT});
    shown = index;
}

void program_session::choose_eseries(const std::string& item, const std::string& shown_after) {
    const int index = index_of(main_form::ESERIES_ITEMS, item);
    const int after = shown_after.empty() ? index : index_of(main_form::ESERIES_ITEMS, shown_after);
    if (index < 0 || after < 0) {
        ADD_FAILURE() << "the series choice has no item " << item << " or " << shown_after;
        return;
    }
    pick_from_choice(main_form::eseries_choice, index, shown_eseries_);
    shown_eseries_ = after;
}

void program_session::choose_resistors(const std::string& item) {
    const int index = index_of(main_form::RESISTORS_ITEMS, item);
    if (index < 0) {
        ADD_FAILURE() << "the Resistors choice has no item " << item;
        return;
    }
    pick_from_choice(main_form::resistors_choice, index, shown_resistors_);
}

void program_session::scroll_log_to_top() {
    // The scroll bar takes a press where it was last drawn, and events that come in a burst are
    // all handled before the window is drawn again: a log last drawn while it still fitted the
    // panel had no scroll bar at all.
    if (!poll_until([&] { return pixel(main_window_, LOG_THUMB_AT_BOTTOM) == THUMB_COLOUR; })) {
        ADD_FAILURE() << "the log shows no scroll bar thumb at its bottom";
        return;
    }
    drag(main_window_, LOG_THUMB_AT_BOTTOM, LOG_THUMB_AT_TOP);
}

// ---- Output ----

bool program_session::screenshot(window_id window, const std::string& png_path) {
    return run({"import", "-window", hex_id(window), png_path}, nullptr, TOOL_TIMEOUT) == 0;
}

bool program_session::screenshot_of_screen_over(window_id window, const std::string& png_path) {
    Window child;
    int x = 0, y = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    const window_size size = size_of(window);
    const std::string crop = std::to_string(size.width) + "x" + std::to_string(size.height) + "+" +
                             std::to_string(x) + "+" + std::to_string(y);
    return run({"import", "-window", "root", "-crop", crop, "+repage", png_path}, nullptr, TOOL_TIMEOUT) == 0;
}

std::string program_session::clipboard(const std::string& selection) {
    // The program may not have claimed the clipboard yet when xclip asks for the first time;
    // once it owns it, it answers in event order, after the clicks that came before.
    std::string text;
    int status = -1;
    poll_until([&] {
        status = run({"xclip", "-o", "-selection", selection}, &text, TOOL_TIMEOUT);
        return status == 0;
    });
    if (status != 0)
        ADD_FAILURE() << "xclip could not read the " << selection << " selection (status " << status << ")";
    return text;
}

saved_log program_session::save_log() {
    forget_written_files();
    click(main_form::save_log_file);
    saved_log log;
    log.name = wait_for_written_file("log_", ".txt");
    if (log.name.empty())
        ADD_FAILURE() << "\"Save Log File\" wrote no log file into " << working_dir_;
    else
        log.bytes = read_file(log.name);
    return log;
}

std::string program_session::wait_for_written_file(const std::string& prefix, const std::string& suffix) {
    std::string found;
    const auto deadline = std::chrono::steady_clock::now() + WAIT_TIMEOUT;
    while (found.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p = {file_events_, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
            break;
        alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
        const ssize_t length = read(file_events_, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const std::string name = event->len ? event->name : "";
            if (found.empty() && name.size() >= prefix.size() + suffix.size() &&
                name.compare(0, prefix.size(), prefix) == 0 &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                found = name;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return found;
}

bool program_session::watch_folder(const std::string& folder) {
    return inotify_add_watch(file_events_, folder.c_str(), IN_CLOSE_WRITE) >= 0;
}

void program_session::forget_written_files() {
    alignas(inotify_event) char buffer[4096];
    while (read(file_events_, buffer, sizeof buffer) > 0) {
    }
}

std::string program_session::read_file(const std::string& name) const {
    std::ifstream file(working_dir_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// ---- The process ----

int program_session::wait_for_exit(std::chrono::milliseconds timeout) {
    if (pid_ > 0) {
        int status;
        if (!::wait_for_exit(pid_, timeout, status))
            return -1;
        pid_ = -1;
        exit_status_ = status;
    }
    return exit_status_;
}
