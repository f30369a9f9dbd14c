// The bounded log shown in the main window's log browser, with its save and copy operations.
#pragma once

#include <ctime>
#include <memory>
#include <string>

class Fl_Browser;

class browser_log {
public:
    browser_log();
    browser_log(const browser_log&) = delete;
    browser_log& operator=(const browser_log&) = delete;

    // Binds the log to its browser, gives it the fixed-width text font and empties it.
    void initialize(Fl_Browser* browser);

    // Appends a copy of text as the newest line, dropping the oldest line at the cap, and
    // scrolls the newest line into view.
    void add_line(const char* text);

    // Writes every line, each ended by CR LF, into a new file named from the local time, in
    // folder (empty: the working directory). Returns the file's path, or null when the file
    // could not be written in full (no incomplete file is left behind); then log_path() is the
    // path tried and write_error() the system's error number.
    const char* write_log(const std::string& folder = "");
    const std::string& log_path() const { return log_name; }
    int write_error() const { return log_errno; }

    // Puts the selected lines, in log order and each ended by CR LF, on the system clipboard and
    // in the primary selection, which a middle click pastes.
    void paste_selected();

    int lines() const { return line_count; }

    // Every line ever added, counted from start-up: a line numbered below
    // lines_added() - lines() has been dropped.
    long long lines_added() const { return added_count; }

    // Whether a line has dropped out since start-up or the last save with nothing said about it
    // yet. Once it returns true it returns false until a line drops after the next save.
    bool take_drop_notice();
    const char* clipboard_text() const { return paste_buffer.get(); }
    int clipboard_lines() const { return paste_count; }

    static constexpr int LINE_MAX = 10000;
    static constexpr int PASTE_BUFFER_SIZE = 80000;
    static constexpr int PASTE_MAX = 999;

private:
    void mark_window_for_repaint();
    void scroll_to_end();
    int fill_paste_buffer();

    Fl_Browser* browser;
    int line_count;
    int line_max;
    std::string log_name;
    int log_errno;
    std::unique_ptr<char[]> paste_buffer;
    int paste_count;
    int paste_max;
    long long added_count;
    bool drop_noticed; // since start-up or the last save
    bool drop_unsaid;
};

// Said after the report in which the full log first drops a line (see take_drop_notice).
const char LOG_FULL_LINE[] = "!Log full: the oldest lines are being dropped; save the log to keep them.";

// Adds LOG_FULL_LINE to the log if a drop has not been announced yet.
void announce_log_full();

extern browser_log* central_log;

// The clock that names log files; tests replace it to name files at a chosen time.
extern std::time_t (*log_clock)(std::time_t*);
