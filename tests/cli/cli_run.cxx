/*
 * Gives the program scratch files as its three streams, so that a child with much to write cannot
 * fill a pipe and block while the test waits. Input is written and rewound before the start;
 * output is read once the wait is over.
 */
#include "cli_run.h"

#include "process.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace {

const std::chrono::seconds RUN_LIMIT(60);

// An unnamed scratch file: the child's stream, read back after it ended.
int scratch_file() {
    char name[] = "/tmp/rescombo_cli_test_XXXXXX";
    const int fd = mkostemp(name, O_CLOEXEC);
    // The name goes at once; the file itself lasts until its last descriptor is closed.
    if (fd != -1)
        unlink(name);
    return fd;
}

std::string contents(int fd) {
    std::string text;
    // Reads from the first byte, wherever the writes left the offset.
    lseek(fd, 0, SEEK_SET);
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

} // namespace

cli_result run_cli(const std::vector<std::string>& arguments, const std::string& standard_input) {
    cli_result result;
    child_streams streams;
    streams.in = scratch_file();
    streams.out = scratch_file();
    streams.err = scratch_file();
    if (streams.in != -1 && streams.out != -1 && streams.err != -1 &&
        write(streams.in, standard_input.data(), standard_input.size()) ==
            static_cast<ssize_t>(standard_input.size()) &&
        lseek(streams.in, 0, SEEK_SET) == 0) {
        std::vector<std::string> argv = {RESCOMBO_CLI_BINARY};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const pid_t pid = spawn(argv, streams);
        if (pid > 0 && !wait_for_exit(pid, RUN_LIMIT, result.status)) {
            // A run over the limit is ended here and keeps no status but -1.
            terminate(pid);
            result.status = -1;
        }
        result.out = contents(streams.out);
        result.err = contents(streams.err);
    }
    for (int fd : {streams.in, streams.out, streams.err})
        if (fd != -1)
            close(fd);
    return result;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        // "a\nb" gives "a" and "b", "a\n\n" gives "a" and an empty line, and an empty text gives
        // no lines.
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}
