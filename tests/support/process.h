// Starting and ending child processes for the tests, without a shell in between.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

// Starts argv[0] (looked up in PATH) with the given arguments; its standard output goes to
// stdout_fd when that is not -1. Returns the child's pid, or -1.
pid_t spawn(const std::vector<std::string>& argv, int stdout_fd = -1, const std::string& working_dir = "");

// The standard streams of a child: -1 keeps standard input on /dev/null and standard output and
// error those of the test.
struct child_streams {
    int in = -1;
    int out = -1;
    int err = -1;
};
pid_t spawn(const std::vector<std::string>& argv, const child_streams& streams,
            const std::string& working_dir = "");

// Waits for the child to end, at most timeout. Returns true and its exit status (or 128 + signal)
// when it ended.
bool wait_for_exit(pid_t pid, std::chrono::milliseconds timeout, int& status);

// Ends the child: SIGTERM, then SIGKILL if it does not end soon, and reaps it.
void terminate(pid_t pid);

// Runs a command to its end and returns its exit status (-1 when it could not start or took
// longer than timeout); its standard output is stored in output when given.
int run(const std::vector<std::string>& argv, std::string* output = nullptr,
        std::chrono::milliseconds timeout = std::chrono::seconds(30));
