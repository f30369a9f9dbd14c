/*
 * Runs solve_group in a forked child that reports through a pipe, so that the parent can stop
 * waiting at a deadline on the steady clock. The child writes the relaxation's bound first and its
 * full answer later; the parent collects bytes, ends and reaps the child, then parses what came.
 * The caller's chosen changes only when a complete answer decodes. When the pipe or the fork
 * fails, the solver runs in this process under its own limit alone.
 */
#include "watched_solve.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The solver's own limit, as a share of the processor time the clock's time is expected to give:
// room for it to overrun before the child is ended.
const double SOLVER_SHARE = 0.7;

// A write may take fewer bytes than offered, so the rest is offered again; an error ends the
// writing and leaves the reader a short answer.
void write_all(int descriptor, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0)
            return;
        done += static_cast<std::size_t>(wrote);
    }
}

// The child's answer, after the relaxation's bound line: proven, the bound, and a byte per value of
// the group.
std::string encoded(const target_group& group, const group_answer& answer, const std::vector<char>& chosen) {
    // Three values with the first and last chosen, proven at 2, give "1 2", a newline and "101".
    std::string bytes = std::to_string(answer.proven) + " " + std::to_string(answer.values_bound) + "\n";
    for (int v : group.values)
        bytes += chosen[v] ? '1' : '0';
    return bytes;
}

// The relaxation's bound: the first line, once it has come; 0 before.
int relaxation_bound_in(std::string& bytes) {
    const std::size_t line_end = bytes.find('\n');
    if (line_end == std::string::npos)
        return 0;
    const int bound = std::atoi(bytes.c_str());
    // Taken out so that the bytes left begin with the answer, as decode expects.
    bytes.erase(0, line_end + 1);
    return bound;
}

bool decode(const target_group& group, const std::string& bytes, group_answer& answer,
            std::vector<char>& chosen) {
    const std::size_t line_end = bytes.find('\n');
    // An answer cut short has too few bytes after its line and is refused before chosen is
    // touched.
    if (line_end == std::string::npos || bytes.size() - line_end - 1 != group.values.size())
        return false;
    int proven = 0;
    if (std::sscanf(bytes.c_str(), "%d %d", &proven, &answer.values_bound) != 2)
        return false;
    answer.proven = proven != 0;
    for (std::size_t i = 0; i < group.values.size(); i++)
        chosen[group.values[i]] = bytes[line_end + 1 + i] == '1';
    return true;
}

} // namespace

group_answer solve_group_in_time(const target_group& group, std::vector<char>& chosen, double seconds,
                                 double processor_share) {
    // With 10 seconds and a processor share of 0.5, the solver gets 3.5 seconds of processor time.
    const double solver_seconds = seconds * processor_share * SOLVER_SHARE;
    using clock = std::chrono::steady_clock;
    const clock::time_point deadline =
        clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0)
        return solve_group(group, chosen, solver_seconds);
    const pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return solve_group(group, chosen, solver_seconds);
    }
    if (child == 0) {
        close(pipe_ends[0]);
        write_all(pipe_ends[1], std::to_string(relaxation_values_bound(group)) + "\n");
        const group_answer answer = solve_group(group, chosen, solver_seconds);
        write_all(pipe_ends[1], encoded(group, answer, chosen));
        // _exit skips the exit handlers and the stdio buffers copied from the parent, whose text
        // would otherwise be written twice.
        _exit(0);
    }
    // While the parent held this end open, read would not report the end of the child's output.
    close(pipe_ends[1]);
    std::string bytes;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
        pollfd readable = {pipe_ends[0], POLLIN, 0};
        if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) == 0)
            break;
        char buffer[4096];
        const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipe_ends[0]);
    // A child that has already finished waits as a zombie until waitpid, so the signal does no
    // harm then.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const int relaxation_bound = relaxation_bound_in(bytes);
    group_answer answer{false, 0};
    std::vector<char> solved = chosen;
    if (decode(group, bytes, answer, solved)) {
        chosen = solved;
        return answer;
    }
    // The bound is 0 when not even the first line arrived in time.
    return {false, relaxation_bound};
}
