// Measures the real program from the outside, on private X servers:
//  - start-up: from the exec of the program to the map of its main window, over several runs;
//  - memory: the peak resident size after File / Import of a file of 10,000 targets, looked up in
//    the union set, in a second run in E192, and in a third in the union set as networks of three
//    resistors, at 0.1 % in parallel connection, driven through the program's own menus, file
//    chooser and buttons with xdotool.
// Writes the figures as JSON into the output file.
//
//   startup_probe PROGRAM OUTPUT [RUNS]
#include "private_home.h"
#include "process.h"
#include "targets_file.h"
#include "xvfb_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

const char MAIN_TITLE[] = "Resistor Combination Calculator";
const int IMPORT_TARGETS = 10000;
const int LOG_LINES = 10000;
const std::chrono::seconds WAIT_LIMIT(120);
const std::chrono::seconds WINDOW_WAIT_LIMIT(15);
const int IMPORT_ATTEMPTS = 3;

// Main window coordinates of the controls the import run uses (they are fixed forms).
const char* const PARALLEL_BUTTON[] = {"177", "77"};
const char* const ESERIES_CHOICE[] = {"470", "80"};
const char* const RESISTORS_CHOICE[] = {"320", "80"};
const char* const FILE_MENU[] = {"20", "12"};
const char* const IMPORT_ITEM[] = {"30", "35"};
const char* const SAVE_BUTTON[] = {"497", "160"};

int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

// A field of /proc/PID/status in kB, or -1.
long status_kb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::atol(line.c_str() + length + 1);
    return -1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool has_title(Display* x, Window window, const char* title) {
    char* name = nullptr;
    const bool matches = XFetchName(x, window, &name) && name && std::strcmp(name, title) == 0;
    if (name)
        XFree(name);
    return matches;
}

// Waits for the map of a top-level window with the title; without a window manager the program's
// own window is a child of the root window. Returns false on time-out.
bool wait_for_map(Display* x, const char* title, clock_type::time_point deadline) {
    while (clock_type::now() < deadline) {
        while (XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == MapNotify && has_title(x, event.xmap.window, title))
                return true;
        }
        pollfd p = {ConnectionNumber(x), POLLIN, 0};
        poll(&p, 1, 20);
    }
    return false;
}

struct startup_figures {
    std::vector<double> milliseconds;
    std::vector<double> resident_kb;
};

bool measure_startup(const std::string& program, int runs, const std::string& folder,
                     startup_figures& figures, std::string& error) {
    xvfb_server server;
    if (!server.start(false)) {
        error = server.error();
        return false;
    }
    Display* x = XOpenDisplay(server.display().c_str());
    if (!x) {
        error = "cannot open the display";
        return false;
    }
    XSetErrorHandler(ignore_x_errors);
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, True);
    bool ok = true;
    for (int run = 0; run < runs && ok; run++) {
        const clock_type::time_point start = clock_type::now();
        const pid_t pid = spawn({program}, -1, folder);
        ok = pid > 0 && wait_for_map(x, MAIN_TITLE, start + WAIT_LIMIT);
        const clock_type::time_point mapped = clock_type::now();
        if (ok) {
            figures.milliseconds.push_back(std::chrono::duration<double, std::milli>(mapped - start).count());
            figures.resident_kb.push_back(static_cast<double>(status_kb(pid, "VmRSS")));
        } else {
            error = "the main window was not mapped";
        }
        terminate(pid);
        XSync(x, True);
    }
    XCloseDisplay(x);
    return ok;
}

bool xdotool(const std::vector<std::string>& arguments, std::string* output = nullptr,
             std::chrono::milliseconds limit = WAIT_LIMIT) {
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return run(command, output, limit) == 0;
}

// The processor time the process has used, in clock ticks, or -1.
long cpu_ticks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields 14 and 15, user and system time, counted after the command name in parentheses.
    std::size_t at = text.rfind(')');
    if (at == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(at + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; i++) {
        if (i == 14)
            user = std::atol(field.c_str());
        if (i == 15)
            system = std::atol(field.c_str());
    }
    return user + system;
}

// Waits until the program has used no processor time for a while: it has handled every event
// sent so far and waits for the next one. A loaded machine only makes this wait longer.
void wait_until_idle(pid_t pid) {
    const auto deadline = clock_type::now() + WINDOW_WAIT_LIMIT;
    long last = cpu_ticks(pid);
    int quiet_polls = 0;
    while (quiet_polls < 4 && clock_type::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const long now = cpu_ticks(pid);
        quiet_polls = now == last ? quiet_polls + 1 : 0;
        last = now;
    }
}

bool click(const std::string& window, const char* const at[2]) {
    return xdotool({"mousemove", "--sync", "--window", window, at[0], at[1], "click", "1"});
}

// Polls for a visible window with the title (xdotool's own --sync polls only twice a second and
// gives up when a window it looks at goes away meanwhile). Returns its id, or "" on time-out.
std::string find_window(const std::string& title) {
    const auto deadline = clock_type::now() + WINDOW_WAIT_LIMIT;
    std::string id;
    while (clock_type::now() < deadline) {
        if (xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}, &id, WINDOW_WAIT_LIMIT) &&
            !id.empty())
            return id.substr(0, id.find('\n'));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "";
}

// The log file that the Save Log File button writes, once it is complete: its last line is the
// save's own first line.
std::string wait_for_saved_log(const std::string& folder, clock_type::time_point deadline) {
    const std::string last_line = "Log file save name:\r\n";
    while (clock_type::now() < deadline) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.compare(0, 4, "log_") != 0)
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            const std::string content = text.str();
            if (content.size() >= last_line.size() &&
                content.compare(content.size() - last_line.size(), last_line.size(), last_line) == 0)
                return content;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

// A set as the import run picks it: the items below the one shown at start-up (E24) that the
// keyboard moves down in the open series choice; and whether the Resistors choice is moved from
// 2 to 3, which its reports' headers then end with.
struct import_set {
    const char* name;
    const char* keys_down;
    bool three_resistors;
};

const import_set UNION_SET = {"union", "Down", false};
const import_set E192_SET = {"E192", "Down Down Down Down Down Down", false};
const import_set UNION_THREE_SET = {"union, 3 resistors", "Down", true};
const char THREE_RESISTORS_HEADER_END[] = "  3 resistors";

struct import_figures {
    double seconds = 0;
    long peak_kb = -1;
    long resident_kb = -1;
    long headers = 0;
};

// The saved log must show an import in parallel at 0.1 % (the tolerance that only the three-digit
// sets' menu items set) that went through to the file's last target.
bool check_log(const std::string& content, bool three_resistors, import_figures& figures,
               std::string& error) {
    long lines = 0;
    bool last_target_seen = false;
    std::istringstream text(content);
    std::string line;
    const std::string last_label = "R" + std::to_string(IMPORT_TARGETS) + " ";
    while (std::getline(text, line)) {
        lines++;
        if (line.compare(0, 8, "PARALLEL") == 0) {
            if (line.find("+/-  0.10%") == std::string::npos) {
                error = "the import did not run at 0.1 %: " + line;
                return false;
            }
            if ((line.find(THREE_RESISTORS_HEADER_END) != std::string::npos) != three_resistors) {
                error = "the import did not run with the resistors chosen: " + line;
                return false;
            }
            figures.headers++;
            last_target_seen = last_target_seen || line.find(last_label) != std::string::npos;
        }
    }
    if (lines != LOG_LINES || figures.headers == 0 || !last_target_seen) {
        error = "the saved log does not show the whole import in parallel: " + std::to_string(lines) +
                " lines, " + std::to_string(figures.headers) + " reports";
        return false;
    }
    return true;
}

// One run of the program: the import driven through its windows, the log saved, the figures read
// before it ends.
bool drive_import(const std::string& program, const std::string& folder, const import_set& set,
                  import_figures& figures, std::string& error) {
    const pid_t pid = spawn({program}, -1, folder);
    const std::string window = find_window(MAIN_TITLE);
    const char* failed = window.empty() ? "the main window did not appear" : nullptr;
    const auto step = [&](bool done, const char* what) {
        if (!failed && !done)
            failed = what;
        if (!failed)
            wait_until_idle(pid);
        return !failed;
    };
    step(xdotool({"windowactivate", "--sync", window}, nullptr, WINDOW_WAIT_LIMIT),
         "activate the main window");
    // PARALLEL, then the set from the Preferred Series Values choice (which also sets 0.1 %).
    step(click(window, PARALLEL_BUTTON), "click PARALLEL");
    step(click(window, ESERIES_CHOICE), "open the series choice");
    std::vector<std::string> keys = {"key"};
    for (std::istringstream names(set.keys_down); names;) {
        std::string name;
        if (names >> name)
            keys.push_back(name);
    }
    keys.push_back("Return");
    step(xdotool(keys), "pick the set");
    if (set.three_resistors) {
        step(click(window, RESISTORS_CHOICE), "open the Resistors choice");
        step(xdotool({"key", "Down", "Return"}), "pick 3 resistors");
    }
    // File / Import, then the file's name typed into the chooser, relative to the folder it opens in.
    step(click(window, FILE_MENU), "open the File menu");
    step(click(window, IMPORT_ITEM), "pick Import");
    step(!find_window("Import File").empty(), "the file chooser did not appear");
    step(xdotool({"type", "targets.txt"}), "type the file name");
    const clock_type::time_point start = clock_type::now();
    if (!failed && !xdotool({"key", "Return"}))
        failed = "press Return in the chooser";
    // The save runs once the import's callback has returned.
    if (!failed && !click(window, SAVE_BUTTON))
        failed = "click Save Log File";
    const std::string log = failed ? "" : wait_for_saved_log(folder, start + WAIT_LIMIT);
    if (!failed && log.empty())
        failed = "no complete log file was saved";
    figures.seconds = std::chrono::duration<double>(clock_type::now() - start).count();
    figures.peak_kb = status_kb(pid, "VmHWM");
    figures.resident_kb = status_kb(pid, "VmRSS");
    terminate(pid);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().filename().string().compare(0, 4, "log_") == 0)
            std::filesystem::remove(entry.path(), ignored);
    if (failed) {
        error = std::string("driving the import through the program's windows: ") + failed;
        return false;
    }
    return check_log(log, set.three_resistors, figures, error);
}

bool measure_import(const std::string& program, const std::string& folder, const import_set& set,
                    import_figures& figures, std::string& error) {
    if (!write_targets_file(folder + "/targets.txt", IMPORT_TARGETS)) {
        error = "cannot write the import file";
        return false;
    }
    // The file chooser needs the keyboard focus, which takes a window manager.
    xvfb_server server;
    if (!server.start(true)) {
        error = server.error();
        return false;
    }
    // Synthetic input races the window manager now and then; the saved log tells whether a run
    // went through, and a run that did not is made again.
    for (int attempt = 1; attempt <= IMPORT_ATTEMPTS; attempt++) {
        figures = import_figures();
        if (drive_import(program, folder, set, figures, error))
            return true;
        std::fprintf(stderr, "startup_probe: %s, attempt %i: %s\n", set.name, attempt, error.c_str());
    }
    return false;
}

std::string json_list(const std::vector<double>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); i++) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%.1f", i ? ", " : "", values[i]);
        text += number;
    }
    return text + "]";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM OUTPUT [RUNS]\n");
        return 2;
    }
    const std::string program = std::filesystem::absolute(argv[1]).lexically_normal().string();
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    char folder[] = "/tmp/rescombo_probe.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("startup_probe: temporary folder");
        return 1;
    }
    // The program runs with the defaults, whatever settings the user running the probe keeps.
    const std::string home = std::string(folder) + "/home";
    if (!use_home(home)) {
        std::perror("startup_probe: home folder");
        return 1;
    }
    startup_figures startup;
    import_figures import;
    import_figures import_e192;
    import_figures import_three;
    std::string error;
    const bool ok = measure_startup(program, runs, folder, startup, error) &&
                    measure_import(program, folder, UNION_SET, import, error) &&
                    measure_import(program, folder, E192_SET, import_e192, error) &&
                    measure_import(program, folder, UNION_THREE_SET, import_three, error);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!ok) {
        std::fprintf(stderr, "startup_probe: %s\n", error.c_str());
        return 1;
    }
    std::FILE* output = std::fopen(argv[2], "w");
    if (!output) {
        std::perror("startup_probe: output file");
        return 1;
    }
    std::fprintf(
        output,
        "{\n"
        "  \"program\": \"%s\",\n"
        "  \"startup_to_mapped_ms\": {\"median\": %.1f, \"runs\": %s},\n"
        "  \"resident_kb_at_startup\": {\"median\": %.0f},\n"
        "  \"import\": {\"targets\": %i, \"set\": \"union\", \"connection\": \"parallel\", "
        "\"tolerance_percent\": 0.1, \"reports_in_saved_log\": %li, \"seconds_to_saved_log\": %.2f},\n"
        "  \"peak_resident_kb_after_import\": %li,\n"
        "  \"resident_kb_after_import\": %li,\n"
        "  \"import_e192\": {\"targets\": %i, \"set\": \"E192\", \"connection\": \"parallel\", "
        "\"tolerance_percent\": 0.1, \"reports_in_saved_log\": %li, \"seconds_to_saved_log\": %.2f},\n"
        "  \"peak_resident_kb_after_import_e192\": %li,\n"
        "  \"resident_kb_after_import_e192\": %li,\n"
        "  \"import_three_resistors\": {\"targets\": %i, \"set\": \"union\", \"resistors\": 3, "
        "\"connection\": \"parallel\", \"tolerance_percent\": 0.1, \"reports_in_saved_log\": %li, "
        "\"seconds_to_saved_log\": %.2f},\n"
        "  \"peak_resident_kb_after_import_three_resistors\": %li,\n"
        "  \"resident_kb_after_import_three_resistors\": %li\n"
        "}\n",
        program.c_str(), median(startup.milliseconds), json_list(startup.milliseconds).c_str(),
        median(startup.resident_kb), IMPORT_TARGETS, import.headers, import.seconds, import.peak_kb,
        import.resident_kb, IMPORT_TARGETS, import_e192.headers, import_e192.seconds, import_e192.peak_kb,
        import_e192.resident_kb, IMPORT_TARGETS, import_three.headers, import_three.seconds,
        import_three.peak_kb, import_three.resident_kb);
    return std::fclose(output) == 0 ? 0 : 1;
}
