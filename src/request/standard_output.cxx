#include "standard_output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Large enough that a write to a pipe or a file carries about a thousand report lines.
const std::size_t OUTPUT_BUFFER_SIZE = 1 << 16;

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
    std::setvbuf(stdout, nullptr, _IOFBF, OUTPUT_BUFFER_SIZE);
}

void write_output(const char* text, std::size_t length) {
    if (std::fwrite(text, 1, length, stdout) != length)
        end_after_failed_write();
}

void write_output_line(const char* text, std::size_t length) {
    if (std::fwrite(text, 1, length, stdout) != length || std::putc('\n', stdout) == EOF)
        end_after_failed_write();
}

void flush_standard_output() {
    if (std::fflush(stdout) != 0)
        end_after_failed_write();
}
