#include "browser_log.h"

#include "log_file.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Window.H>

#include <cerrno>
#include <cstdio>
#include <cstring>

browser_log* central_log;
std::time_t (*log_clock)(std::time_t*) = std::time;

namespace {

const char LINE_END[] = "\r\n";
const int LINE_END_LENGTH = 2;

// The toolkit keeps the total height of all lines up to date but only lets subclasses read it;
// its own scroll-to-line walks every line. Member pointers taken through a derived class reach
// the two protected members on the browser itself, so the log can scroll in constant time.
struct browser_geometry : Fl_Browser {
    static int total_height(const Fl_Browser& browser) {
        return (browser.*(&browser_geometry::full_height))();
    }
    static int visible_height(const Fl_Browser& browser) {
        int x, y, w, h;
        (browser.*(&browser_geometry::bbox))(x, y, w, h);
        return h;
    }
};

} // namespace

browser_log::browser_log()
    : browser(nullptr), line_count(0), line_max(LINE_MAX), log_name(), log_errno(0),
      paste_buffer(new char[PASTE_BUFFER_SIZE]), paste_count(0), paste_max(PASTE_MAX), added_count(0),
      drop_noticed(false), drop_unsaid(false) {}

void browser_log::initialize(Fl_Browser* log_browser) {
#if !defined(_WIN32) && !defined(__APPLE__)
    // The X11 backend looks the screen font up under a family name that fontconfig does not
    // know and falls back to a proportional face; the reports' columns need a fixed-width one.
    Fl::set_font(FL_SCREEN, "monospace");
#endif
    browser = log_browser;
    browser->textfont(FL_SCREEN);
    browser->clear();
}

void browser_log::add_line(const char* text) {
    mark_window_for_repaint();
    if (line_count < line_max) {
        line_count++;
    } else {
        browser->remove(1);
        drop_unsaid = !drop_noticed;
    }
    browser->add(text);
    added_count++;
    scroll_to_end();
}

// The toolkit merges the box of every changed widget into its window's damage region, a region
// operation with allocations for each change. An import changes the log over a million times with
// the Target Value field's box in that region too, and the merging cost as much as all the rest of
// the import. Damage to the whole window keeps no region, so the merges are skipped; the next
// repaint still draws only the changed widgets, and the double-buffered window then copies its
// whole buffer to the screen once.
void browser_log::mark_window_for_repaint() {
    if (Fl_Window* window = browser->window())
        window->damage(FL_DAMAGE_CHILD);
}

// Brings the newest line's bottom edge to the bottom of the visible area; the browser clamps a
// negative position to its top, which is where a list that fits belongs.
void browser_log::scroll_to_end() {
    browser->position(browser_geometry::total_height(*browser) - browser_geometry::visible_height(*browser));
}

const char* browser_log::write_log(const std::string& folder) {
    log_errno = 0;
    std::time_t now = log_clock(nullptr);
    const std::tm* local = std::localtime(&now);
    if (!local) {
        log_errno = errno;
        return nullptr;
    }
    log_name = log_file_path(folder, *local);
    std::FILE* file = std::fopen(log_name.c_str(), "wb");
    if (!file) {
        log_errno = errno;
        return nullptr;
    }
    bool written = true;
    for (int line = 1; line <= line_count && written; line++) {
        const char* text = browser->text(line);
        const std::size_t length = std::strlen(text);
        written = std::fwrite(text, 1, length, file) == length &&
                  std::fwrite(LINE_END, 1, LINE_END_LENGTH, file) == LINE_END_LENGTH;
    }
    if (!written)
        log_errno = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        log_errno = errno;
    }
    if (!written) {
        // A truncated log under a good-looking name would be mistaken for the whole log.
        std::remove(log_name.c_str());
        return nullptr;
    }
    drop_noticed = false;
    drop_unsaid = false;
    return log_name.c_str();
}

bool browser_log::take_drop_notice() {
    if (!drop_unsaid)
        return false;
    drop_unsaid = false;
    drop_noticed = true;
    return true;
}

void announce_log_full() {
    if (central_log->take_drop_notice())
        central_log->add_line(LOG_FULL_LINE);
}

void browser_log::paste_selected() {
    const int length = fill_paste_buffer();
    Fl::copy(paste_buffer.get(), length, 0);
    Fl::copy(paste_buffer.get(), length, 1);
}

// Assembles the selected lines in log order; stops before a line that would not fit together
// with its line end and the closing zero, and after the line that takes the count past the
// maximum.
int browser_log::fill_paste_buffer() {
    char* buffer = paste_buffer.get();
    int length = 0;
    paste_count = 0;
    const int lines_at_start = line_count;
    for (int line = 1; line <= lines_at_start; line++) {
        if (browser->selected(line)) {
            const char* text = browser->text(line);
            const int text_length = static_cast<int>(std::strlen(text));
            if (length + text_length + LINE_END_LENGTH + 1 > PASTE_BUFFER_SIZE)
                break;
            std::memcpy(buffer + length, text, text_length);
            length += text_length;
            std::memcpy(buffer + length, LINE_END, LINE_END_LENGTH);
            length += LINE_END_LENGTH;
            paste_count++;
        }
        if (paste_count > paste_max)
            break;
    }
    buffer[length] = '\0';
    return length;
}
