#include "standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Large enough that a write to a pipe or a file carries about a thousand report lines.
const std::size_t OUTPUT_BUFFER_SIZE = 1 << 16;

std::string held;

[[noreturn]] void end_after_failed_write() {
    if (errno == EPIPE)
        std::_Exit(0);
    const int reason = errno;
    std::fprintf(stderr, "%s: standard output: %s\n", PROGRAM_NAME, std::strerror(reason));
    std::_Exit(1);
}

} // namespace

void prepare_standard_output() {
#ifdef SIGPIPE
    // A closed pipe shows as a failed write with EPIPE instead of ending the process by a signal,
    // which a shell would report as a failure.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    held.reserve(2 * OUTPUT_BUFFER_SIZE);
}

void write_output(const char* text, std::size_t length) { held.append(text, length); }

void write_output_line(const char* text, std::size_t length) { held.append(text, length).push_back('\n'); }

bool report_output_due() { return held.size() >= OUTPUT_BUFFER_SIZE; }

void report_output_ended() {
    if (report_output_due())
        flush_standard_output();
}

void flush_standard_output() {
    const char* data = held.data();
    std::size_t left = held.size();
    while (left > 0) {
        const ssize_t written = write(STDOUT_FILENO, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            end_after_failed_write();
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    held.clear();
}
