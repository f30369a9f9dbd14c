// Getting the log out of the program: "Save Log File" and the copy of selected lines to the
// clipboard, run through the main window's own button and browser callbacks.
#include "log_file.h"
#include "log_folder.h"
#include "main_window_fixture.h"
#include "process.h"

#include <FL/Fl_Box.H>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---- The file's name and place ----

// A fresh empty directory made the working directory for as long as the object lives.
class scratch_directory {
public:
    // mkdtemp writes the unique name over the X's, so the pattern has to be a writable array. The
    // old working directory is opened before chdir, as a descriptor that still leads back when the
    // test has moved on or removed its current directory.
    scratch_directory() {
        char pattern[] = "/tmp/rescombo-gui-XXXXXX";
        path_ = mkdtemp(pattern);
        previous_ = open(".", O_RDONLY | O_DIRECTORY);
        EXPECT_EQ(chdir(path_.c_str()), 0);
    }
    // Leaves the directory before removing it. The error_code form of remove_all reports a failure
    // without throwing, as a destructor needs.
    ~scratch_directory() {
        EXPECT_EQ(fchdir(previous_), 0);
        close(previous_);
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    scratch_directory(const scratch_directory&) = delete;
    scratch_directory& operator=(const scratch_directory&) = delete;

    const fs::path& path() const { return path_; }

    // The names of the regular files in the directory.
    std::vector<std::string> files() const {
        // Subdirectories are left out, which the tests rely on when they create folders here. The
        // order is the file system's, so a caller that expects several names sorts them; a
        // directory that cannot be opened gives an empty list.
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(path_, ignored))
            if (entry.is_regular_file())
                names.push_back(entry.path().filename().string());
        return names;
    }

private:
    fs::path path_;
    int previous_;
};

// The instant is at file scope because log_clock is a plain function pointer and can carry no
// state; two stopped_clock objects alive together would share it.
std::time_t fixed_now;
std::time_t fixed_clock(std::time_t* t) {
    if (t)
        *t = fixed_now;
    return fixed_now;
}

// Local time made UTC and the log's clock stopped at a chosen instant, for as long as the object
// lives.
class stopped_clock {
public:
    // TZ is copied into a string before setenv, which may invalidate the pointer from getenv.
    // tzset makes the C library take up the new zone before the clock is read.
    explicit stopped_clock(std::time_t now) : kept_clock_(log_clock) {
        const char* tz = std::getenv("TZ");
        had_tz_ = tz != nullptr;
        if (had_tz_)
            kept_tz_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
        fixed_now = now;
        log_clock = fixed_clock;
    }
    // An unset TZ and an empty one mean different things to the C library, so had_tz_ decides
    // between putting the text back and removing the variable.
    ~stopped_clock() {
        log_clock = kept_clock_;
        if (had_tz_)
            setenv("TZ", kept_tz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    stopped_clock(const stopped_clock&) = delete;
    stopped_clock& operator=(const stopped_clock&) = delete;

    void advance(int seconds) { fixed_now += seconds; }

private:
    std::time_t (*kept_clock_)(std::time_t*);
    bool had_tz_ = false;
    std::string kept_tz_;
};

// The tm structure counts years from 1900 and months from 0: 2007 and 3 become 107 and 2. The
// weekday, day of the year and daylight flag stay 0.
std::tm calendar(int year, int month, int day, int hour, int minute, int second) {
    std::tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// timegm reads the fields as UTC, matching the zone stopped_clock sets, and may rewrite them, so
// it works on a copy.
std::time_t utc_instant(std::tm t) { return timegm(&t); }

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The log as its saved file holds it: every line followed by CR LF.
std::string as_file(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Searches the window's direct children by label; a label may be null, so that is tested before it
// becomes a string. Gives null when no child matches.
Fl_Widget* save_button() {
    for (int i = 0; i < main_window->children(); i++)
        if (main_window->child(i)->label() && std::string(main_window->child(i)->label()) == "Save Log File")
            return main_window->child(i);
    return nullptr;
}

void press_save() { save_button()->do_callback(); }

void add_lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        central_log->add_line(line.c_str());
}

// The name is log_, two digits each for year, month and day, then the seconds since midnight
// padded to five digits. For 13:45:10 that is 13 * 3600 + 45 * 60 + 10 = 49510; the last second of
// a day, 86399, still fits.
const struct {
    std::tm local;
    const char* name;
} NAMED_TIMES[] = {
    {calendar(2007, 3, 5, 13, 45, 10), "log_07030549510.txt"},
    {calendar(2008, 1, 1, 0, 0, 7), "log_08010100007.txt"},
    {calendar(2026, 12, 31, 23, 59, 59), "log_26123186399.txt"},
    {calendar(2000, 1, 1, 0, 0, 0), "log_00010100000.txt"},
    {calendar(2099, 10, 9, 1, 1, 1), "log_99100903661.txt"},
    {calendar(2010, 7, 20, 9, 5, 0), "log_10072032700.txt"},
};

class SaveLog : public main_window_test {};

} // namespace

TEST_F(SaveLog, FileNameCarriesTheDateAndTheSecondsSinceMidnight) {
    for (const auto& t : NAMED_TIMES) {
        SCOPED_TRACE(t.name);
        char name[256];
        format_log_name(name, sizeof name, t.local);
        EXPECT_STREQ(name, t.name);
    }
}

TEST_F(SaveLog, SaveNamesTheFileFromTheLocalTimeItStarts) {
    for (const auto& t : NAMED_TIMES) {
        SCOPED_TRACE(t.name);
        const scratch_directory directory;
        const stopped_clock clock(utc_instant(t.local));
        start_with_empty_log();
        press_save();
        EXPECT_EQ(log_lines(), (std::vector<std::string>{"Log file save name:", t.name, ""}));
        EXPECT_EQ(directory.files(), std::vector<std::string>{t.name});
    }
}

TEST_F(SaveLog, FileHoldsEveryLineUnchangedEachEndedByCrLf) {
    // Contents a save could alter: empty lines, a tab, a leading @ that an FLTK browser reads as a
    // format code, trailing blanks and bytes outside ASCII.
    const std::vector<std::string> lines = {
        "SERIES                 1200    +/-  1.00%  Vapp= 3.30 Volts",
        "",
        "tab\tinside",
        "@C1 looks like a format but is text",
        "trailing blanks  ",
        "\xC3\xA9t\xC3\xA9 \x7F bytes",
        "",
    };
    add_lines(lines);
    const scratch_directory directory;
    const stopped_clock clock(utc_instant(calendar(2007, 3, 5, 13, 45, 10)));
    press_save();

    // The heading is logged before the file is written, the name and the empty line after it, so
    // the file ends at the heading while the log goes on for two more lines.
    std::vector<std::string> saved = lines;
    saved.push_back("Log file save name:");
    EXPECT_EQ(file_bytes(directory.path() / "log_07030549510.txt"), as_file(saved));

    const std::vector<std::string> log = log_lines();
    ASSERT_EQ(log.size(), lines.size() + 3);
    EXPECT_EQ(log[log.size() - 3], "Log file save name:");
    EXPECT_EQ(log[log.size() - 2], "log_07030549510.txt");
    EXPECT_EQ(log[log.size() - 1], "");
}

TEST_F(SaveLog, LaterSaveHoldsTheEarlierSavesReport) {
    const struct {
        const char* name;
        int seconds_between;
        std::vector<std::string> files;
    } cases[] = {
        {"a second later: a second file", 1, {"log_08010100007.txt", "log_08010100008.txt"}},
        {"within the same second: the same file again", 0, {"log_08010100007.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const scratch_directory directory;
        stopped_clock clock(utc_instant(calendar(2008, 1, 1, 0, 0, 7)));
        start_with_empty_log();
        central_log->add_line("first line");
        press_save();
        const std::string first_save = file_bytes(directory.path() / "log_08010100007.txt");
        clock.advance(c.seconds_between);
        press_save();

        std::vector<std::string> files = directory.files();
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.files);
        // The last name belongs to the second save in both cases. Its file has the first save's
        // three lines as ordinary log text, then its own heading; within the same second it takes
        // the place of the first file.
        const std::string second_name = c.files.back();
        EXPECT_EQ(
            file_bytes(directory.path() / second_name),
            as_file({"first line", "Log file save name:", "log_08010100007.txt", "", "Log file save name:"}));
        if (c.files.size() == 2) {
            EXPECT_EQ(file_bytes(directory.path() / c.files.front()), first_save)
                << "the first file is untouched";
        }
        EXPECT_EQ(log_lines().back(), "");
        EXPECT_EQ(log_lines()[log_lines().size() - 2], second_name);
    }
}

TEST_F(SaveLog, SaveGoesIntoTheLogFolderUnderItsFullPath) {
    const scratch_directory working;
    const fs::path elsewhere = working.path() / "logs";
    // Nested folders whose path is far longer than any fixed name buffer of old.
    fs::path deep = elsewhere;
    // Six names of 100 characters, a to f, make a path of more than 600 while each name stays
    // below the usual limit of 255 for a single one.
    for (int level = 0; level < 6; level++)
        deep /= std::string(100, static_cast<char>('a' + level));
    fs::create_directories(deep);
    const struct {
        const char* name;
        std::string folder;
        fs::path file;
    } cases[] = {
        {"a folder", elsewhere.string(), elsewhere / "log_07030549510.txt"},
        {"a folder ending in a separator", elsewhere.string() + "/", elsewhere / "log_07030549510.txt"},
        {"a path of over 600 characters", deep.string(), deep / "log_07030549510.txt"},
    };
    const stopped_clock clock(utc_instant(calendar(2007, 3, 5, 13, 45, 10)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_with_empty_log();
        set_log_folder(c.folder);
        press_save();
        EXPECT_EQ(log_lines(), (std::vector<std::string>{"Log file save name:", c.file.string(), ""}));
        EXPECT_EQ(file_bytes(c.file), as_file({"Log file save name:"}));
        EXPECT_TRUE(working.files().empty()) << "nothing lands in the working folder";
        // The first two cases give the same path, so the file goes before the next case; otherwise
        // an old one could pass for a new save.
        fs::remove(c.file);
    }

    // Use Working Folder, in the configuration panel, brings the saves back.
    Fl_Group* panel = config_window->child(0)->as_group()->child(0)->as_group();
    Fl_Widget* use_working = nullptr;
    for (int i = 0; i < panel->children(); i++)
        if (panel->child(i)->label() && std::string(panel->child(i)->label()) == "Use Working Folder")
            use_working = panel->child(i);
    ASSERT_NE(use_working, nullptr);
    use_working->do_callback();
    EXPECT_EQ(log_folder(), "");
    start_with_empty_log();
    press_save();
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"Log file save name:", "log_07030549510.txt", ""}));
    EXPECT_EQ(working.files(), std::vector<std::string>{"log_07030549510.txt"});
}

TEST_F(SaveLog, LogFolderIsKeptInTheUsersToolkitPreferences) {
    const fs::path preferences = fs::path(std::getenv("HOME")) / ".fltk" / "rescombo" / "rescombo.prefs";
    set_log_folder("/srv/logs of the lab");
    // The preferences are read from disk right after this call, so the folder has to be written
    // out at once and not when the program ends.
    std::ifstream file(preferences);
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("log_folder:/srv/logs of the lab"), std::string::npos) << text;
    EXPECT_EQ(log_folder(), "/srv/logs of the lab");
    EXPECT_STREQ(log_folder_output->value(), "/srv/logs of the lab") << "the panel shows it";

    set_log_folder("");
    EXPECT_EQ(log_folder(), "");
    EXPECT_EQ(std::string(log_folder_output->value()).rfind("Working folder: ", 0), 0u)
        << log_folder_output->value();
}

TEST_F(SaveLog, SaveAtTheCapKeepsTenThousandLines) {
    for (int i = 1; i <= browser_log::LINE_MAX; i++)
        central_log->add_line(("line " + std::to_string(i)).c_str());
    const scratch_directory directory;
    const stopped_clock clock(utc_instant(calendar(2007, 3, 5, 13, 45, 10)));
    press_save();

    std::vector<std::string> expected;
    for (int i = 2; i <= browser_log::LINE_MAX; i++)
        expected.push_back("line " + std::to_string(i));
    expected.push_back("Log file save name:");
    ASSERT_EQ(expected.size(), 10000u);
    EXPECT_EQ(file_bytes(directory.path() / "log_07030549510.txt"), as_file(expected))
        << "the oldest line made room for the save's own line";

    const std::vector<std::string> log = log_lines();
    ASSERT_EQ(log.size(), 10000u);
    EXPECT_EQ(central_log->lines(), browser_log::LINE_MAX);
    EXPECT_EQ(log.front(), "line 4");
    EXPECT_EQ(log[9997], "Log file save name:");
    EXPECT_EQ(log[9998], "log_07030549510.txt");
    EXPECT_EQ(log[9999], "");
}

namespace {

// Lowers the process's file-size limit for as long as the object lives; a write past it fails
// with an error instead of ending the process.
class file_size_limit {
public:
    // The soft limit alone is lowered, because an unprivileged process may raise it again up to
    // the hard one. SIGXFSZ is ignored first, since its default action ends the process; the write
    // then fails with EFBIG.
    explicit file_size_limit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &kept_);
        rlimit lowered = kept_;
        lowered.rlim_cur = bytes;
        kept_handler_ = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~file_size_limit() {
        setrlimit(RLIMIT_FSIZE, &kept_);
        signal(SIGXFSZ, kept_handler_);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    rlimit kept_;
    void (*kept_handler_)(int);
};

// What stands in a save's way. The first three stop the file from being opened; the last two let
// it open and make it fail later, while lines are being written or when the close flushes the
// buffer.
enum class obstacle {
    directory_removed,
    log_folder_removed,
    name_taken_by_a_directory,
    limit_hit_while_writing,
    limit_hit_at_close
};

} // namespace

// Every one of these fails for root as well as for anyone else.
TEST_F(SaveLog, FailedSaveSaysSoAndLeavesNoFile) {
    const struct {
        const char* name;
        obstacle cause;
        int lines;
        int error;
    } cases[] = {
        {"the working directory is gone", obstacle::directory_removed, 10, ENOENT},
        {"the log folder was removed after it was set", obstacle::log_folder_removed, 10, ENOENT},
        {"a directory has the file's name", obstacle::name_taken_by_a_directory, 10, EISDIR},
        {"the file grows past the size limit", obstacle::limit_hit_while_writing, 500, EFBIG},
        {"the last buffered bytes pass the size limit", obstacle::limit_hit_at_close, 20, EFBIG},
    };
    const std::time_t instant = utc_instant(calendar(2007, 3, 5, 13, 45, 10));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_with_empty_log();
        for (int i = 1; i <= c.lines; i++)
            central_log->add_line(
                ("a line of the log that takes some room in the file, number " + std::to_string(i)).c_str());
        const scratch_directory directory;
        const stopped_clock clock(instant);
        std::string tried = "log_07030549510.txt";
        switch (c.cause) {
        case obstacle::directory_removed: {
            const fs::path gone = directory.path() / "gone";
            fs::create_directory(gone);
            // The process stays in a directory that no longer exists, where a new file cannot be
            // created; the scratch directory's kept descriptor leads out again.
            ASSERT_EQ(chdir(gone.c_str()), 0);
            fs::remove(gone);
            press_save();
            break;
        }
        case obstacle::log_folder_removed: {
            const fs::path gone = directory.path() / "logs";
            fs::create_directory(gone);
            // Set while the folder exists and removed afterwards, so the save itself meets the
            // missing folder. The setting is cleared again before the next case.
            set_log_folder(gone.string());
            fs::remove(gone);
            press_save();
            set_log_folder("");
            tried = (gone / tried).string();
            break;
        }
        case obstacle::name_taken_by_a_directory:
            fs::create_directory(directory.path() / "log_07030549510.txt");
            press_save();
            EXPECT_TRUE(fs::is_directory(directory.path() / "log_07030549510.txt"))
                << "it is not the save's to remove";
            break;
        case obstacle::limit_hit_while_writing: {
            const file_size_limit limit(1000); // far below the log's 30 KB
            press_save();
            break;
        }
        case obstacle::limit_hit_at_close: {
            const file_size_limit limit(100); // the log's 1.3 KB stay in the write buffer until the close
            press_save();
            break;
        }
        }
        const std::vector<std::string> log = log_lines();
        // A failed save also adds three lines: the heading, the failure and the reason, the last
        // two where a good save has the name and an empty line.
        ASSERT_EQ(log.size(), static_cast<std::size_t>(c.lines) + 3);
        EXPECT_EQ(log[log.size() - 3], "Log file save name:");
        EXPECT_EQ(log[log.size() - 2], "!File write failed.");
        EXPECT_EQ(log[log.size() - 1], tried + ": " + std::strerror(c.error)) << "the path and the reason";
        EXPECT_TRUE(directory.files().empty()) << "no incomplete log is left behind";
    }
}

// ---- The copy to the clipboard ----

namespace {

// A widget that keeps what the toolkit pastes into it.
class paste_receiver : public Fl_Box {
public:
    paste_receiver() : Fl_Box(0, 0, 0, 0) {}
    // FLTK delivers a paste as an FL_PASTE event with the text and its length; returning 1 marks
    // it as used. Other events go to Fl_Box.
    int handle(int event) override {
        if (event != FL_PASTE)
            return Fl_Box::handle(event);
        text.assign(Fl::event_text(), static_cast<std::size_t>(Fl::event_length()));
        return 1;
    }
    std::string text;
};

// What the system clipboard holds now, as the toolkit hands it to a widget that pastes.
std::string clipboard() {
    paste_receiver receiver;
    // The placeholder tells a paste that did not come from one of empty text.
    receiver.text = "(nothing pasted)";
    // 1 asks for the clipboard, 0 would be the selection. This program owns the clipboard after a
    // copy, so the paste comes within the call and the text can be read at once.
    Fl::paste(receiver, 1);
    return receiver.text;
}

// What another program reads from the clipboard, while this one serves it from its event loop.
std::string clipboard_read_by_xclip() {
    int fds[2];
    if (pipe(fds) != 0)
        return "(no pipe)";
    const pid_t reader = spawn({"xclip", "-o", "-selection", "clipboard"}, fds[1]);
    // With this process's write end left open, the read below would not see the end of the data
    // after xclip exits.
    close(fds[1]);
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool open = true;
    // xclip gets the text through this program's event loop, so a blocking read here would leave
    // both waiting. The loop alternates a short Fl::wait with reading what the pipe has, until the
    // end of the data or 10 seconds.
    while (open && std::chrono::steady_clock::now() < deadline) {
        Fl::wait(0.01);
        pollfd p = {fds[0], POLLIN, 0};
        while (poll(&p, 1, 0) > 0) {
            char buffer[4096];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) {
                open = false;
                break;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(fds[0]);
    int status = -1;
    if (!wait_for_exit(reader, std::chrono::seconds(1), status))
        terminate(reader);
    return status == 0 ? text : "(xclip failed)";
}

std::string numbered(int i) { return "line " + std::to_string(i); }

class CopyLines : public main_window_test {};

} // namespace

TEST_F(CopyLines, SelectedLinesGoToTheClipboardInLogOrder) {
    add_lines({"one", "two", "", "four", "five", "six"});
    for (int line : {5, 3, 1}) // selected from the bottom up
        main_log->select(line);
    main_log->do_callback();
    // Browser lines count from 1, so 1, 3 and 5 are one, the empty line and five; the empty one is
    // copied as a bare CR LF.
    const std::string expected = "one\r\n\r\nfive\r\n";
    EXPECT_STREQ(central_log->clipboard_text(), expected.c_str());
    EXPECT_EQ(central_log->clipboard_lines(), 3);
    EXPECT_EQ(clipboard(), expected);
    EXPECT_EQ(clipboard_read_by_xclip(), expected);
}

TEST_F(CopyLines, ClipboardTakesWholeLinesUpToItsLimits) {
    // The limits are 1000 lines and 79999 bytes, CR LF included. 40000 + 2 + 39995 + 2 = 79999
    // still fits, one byte more does not; of lines of 3002 bytes, 26 make 78052 and a 27th would
    // pass the limit. A line that does not fit ends the copy, even if a later one is short enough.
    const struct {
        const char* name;
        std::vector<int> long_lines; // lengths of the first lines; the rest are short numbered lines
        int line_count;
        bool select_all;
        int copied_lines; // the first ones
    } cases[] = {
        {"all 10000 lines selected: the first 1000", {}, 10000, true, 1000},
        {"1000 lines fit", {}, 1000, true, 1000},
        {"one line that fills the buffer with its CR LF and the closing zero", {79997}, 1, true, 1},
        {"one line a byte too long", {79998}, 1, true, 0},
        {"the second line fits exactly", {40000, 39995}, 3, true, 2},
        {"the second line is a byte too long and ends the copy", {40000, 39996}, 3, true, 1},
        {"long lines: whole lines only", std::vector<int>(30, 3000), 30, true, 26},
        {"nothing selected", {}, 5, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_with_empty_log();
        std::vector<std::string> lines;
        for (int i = 0; i < c.line_count; i++) {
            const std::size_t k = static_cast<std::size_t>(i);
            lines.push_back(k < c.long_lines.size() ? std::string(static_cast<std::size_t>(c.long_lines[k]),
                                                                  static_cast<char>('a' + i % 26))
                                                    : numbered(i + 1));
        }
        add_lines(lines);
        if (c.select_all) {
            for (int i = 1; i <= c.line_count; i++)
                main_log->select(i);
        }
        main_log->do_callback();

        const std::string expected =
            as_file(std::vector<std::string>(lines.begin(), lines.begin() + c.copied_lines));
        EXPECT_EQ(central_log->clipboard_lines(), c.copied_lines);
        EXPECT_EQ(std::string(central_log->clipboard_text()), expected);
        EXPECT_LE(expected.size(), 79999u);
        EXPECT_EQ(clipboard(), expected);
    }
}

namespace {

// Plays a left click by filling FLTK's event fields and handing the window a push and a release,
// so the browser goes through its real mouse handling. y is in window coordinates; the root ones
// add the window's place on the screen.
void click_in_log(int y, int modifiers) {
    Fl::e_x = main_log->x() + 40;
    Fl::e_y = y;
    Fl::e_x_root = main_window->x() + Fl::e_x;
    Fl::e_y_root = main_window->y() + Fl::e_y;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1 | modifiers;
    Fl::e_clicks = 0;
    Fl::handle(FL_PUSH, main_window);
    // The button's bit is set during the push and gone at the release; the state is cleared at the
    // end so that later events start without modifiers.
    Fl::e_state = modifiers;
    Fl::handle(FL_RELEASE, main_window);
    Fl::e_state = 0;
}

} // namespace

// A click on a line selects it alone; a click below the last line clears the selection; each
// release replaces the clipboard.
TEST_F(CopyLines, EveryReleaseOfTheMouseReplacesTheClipboard) {
    add_lines({"first", "second", "third"});
    main_log->select(3);
    settle();

    // 6 pixels down falls in the first line; the later click, 30 above the bottom edge, lies below
    // the third line but still inside the browser.
    click_in_log(main_log->y() + 6, 0);
    EXPECT_TRUE(main_log->selected(1));
    EXPECT_FALSE(main_log->selected(3));
    EXPECT_EQ(clipboard(), "first\r\n");

    click_in_log(main_log->y() + main_log->h() - 30, 0);
    EXPECT_FALSE(main_log->selected(1));
    EXPECT_EQ(clipboard(), "") << "an empty selection empties the clipboard";
    EXPECT_EQ(central_log->clipboard_lines(), 0);
}
