#include "fewest_action.h"

#include "browser_log.h"
#include "combination_table.h"
#include "fewest_arguments.h"
#include "fewest_program.h"
#include "fewest_window.h"
#include "progress_text.h"
#include "set_selection.h"
#include "settings.h"
#include "span_selection.h"
#include "span_text.h"
#include "widgets.h"
#include "work_in_hand.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

const char FEWEST_TARGETS_FILTER[] = "Targets or bill of materials (*.{txt,csv,kicad_sch})\tText "
                                     "(*.txt)\tCSV (*.csv)\tSchematic (*.kicad_sch)";
const char FEWEST_HELD_FILTER[] = "text (*.txt)\t";

namespace {

const char CHOOSER_TITLE[] = "Fewest Values";

// The one search that may run at a time: Run is inactive meanwhile, as is all else that starts work.
struct running_search {
    pid_t pid = -1;
    int output = -1;
    std::string partial_line;
};
running_search search;

fewest_fields fields_of_window() {
    const bool parts = last_selected_series == PARTS_SET_CODE;
    return {fewest_targets->value(),
            fewest_held->value(),
            fewest_connection->text() ? fewest_connection->text() : "either",
            fewest_value_cost->value(),
            fewest_seconds->value(),
            tolerance->input.value(),
            parts ? "--parts" : "--eseries",
            parts ? read_setting(SETTING_PARTS_FILE) : eseries_name(last_selected_series),
            parts || span_in_force() == DEFAULT_SPAN ? "" : span_text(span_in_force())};
}

void show_progress(const progress_shown& shown) {
    show_work_progress(shown.text, shown.fraction);
    fewest_bar->copy_label(shown.text.c_str());
    fewest_bar->value(static_cast<float>(shown.fraction));
}

// A progress line goes to the bars, never into the log; every other line is the report's.
void take_line(const std::string& line) {
    long found = 0, needed = 0;
    if (read_fewest_progress(line, &found, &needed))
        show_progress(fewest_progress_shown(found, needed));
    else
        central_log->add_line(fewest_log_line(line).c_str());
}

void take_complete_lines() {
    std::size_t start = 0;
    for (std::size_t end; (end = search.partial_line.find('\n', start)) != std::string::npos; start = end + 1)
        take_line(search.partial_line.substr(start, end - start));
    search.partial_line.erase(0, start);
}

// Stops reading the search's output and waits for the program to end; its exit status.
int wait_for_search() {
    Fl::remove_fd(search.output);
    close(search.output);
    int status = 0;
    while (waitpid(search.pid, &status, 0) < 0 && errno == EINTR) {
    }
    search.pid = -1;
    search.output = -1;
    search.partial_line.clear();
    return status;
}

void end_search() {
    if (!search.partial_line.empty())
        take_line(search.partial_line);
    // Ended by the signal before it could write its report.
    if (WIFSIGNALED(wait_for_search()))
        central_log->add_line("Stopped: no fewest values report.");
    fewest_stop->deactivate();
    fewest_bar->copy_label(nullptr);
    fewest_bar->value(0);
    end_work();
}

// Stop: the program ends its search and writes the best answer it has.
void stop_search() { kill(search.pid, SIGINT); }

// The window is closing: the search ends at once, its report unread.
void abandon_search() {
    kill(search.pid, SIGKILL);
    wait_for_search();
}

void read_search_output(int descriptor, void*) {
    char buffer[4096];
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR)
        return;
    if (got <= 0) {
        end_search();
        return;
    }
    search.partial_line.append(buffer, static_cast<std::size_t>(got));
    take_complete_lines();
}

// Starts the program with both its outputs into one pipe, so that its messages come in order.
bool spawn_search(const std::vector<std::string>& arguments, std::string& failure) {
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
        failure = std::strerror(errno);
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    // Stop is SIGINT, which a program started in the background by a shell inherits as ignored.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t stop_signal;
    sigemptyset(&stop_signal);
    sigaddset(&stop_signal, SIGINT);
    posix_spawnattr_setsigdefault(&attributes, &stop_signal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawn(&search.pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (error != 0) {
        close(pipe_ends[0]);
        failure = arguments[0] + ": " + std::strerror(error);
        return false;
    }
    search.output = pipe_ends[0];
    return true;
}

} // namespace

void choose_fewest_file(Fl_Input* field, const char* filter) {
    const char* path = fl_file_chooser(CHOOSER_TITLE, filter, field->value(), 0);
    if (path)
        field->value(path);
}

void button_fewest_run() {
    if (search.output >= 0)
        return;
    std::vector<std::string> arguments;
    std::string refusal;
    if (!fewest_arguments(fields_of_window(), arguments, &refusal)) {
        central_log->add_line(refusal.c_str());
        return;
    }
    arguments.insert(arguments.begin(), fewest_program_path());
    // Its best answer and bound as they change, for the bars.
    arguments.push_back("--progress");
    std::string failure;
    if (!spawn_search(arguments, failure)) {
        central_log->add_line(("!Fewest Values: cannot run " + failure).c_str());
        return;
    }
    begin_work(std::chrono::steady_clock::now(), {stop_search, abandon_search});
    fewest_stop->activate();
    show_progress(fewest_progress_shown(0, 0));
    Fl::add_fd(search.output, FL_READ, read_search_output);
}
