/*
 * Starts children with fork and exec, each in a process group of its own, and ends and reaps them
 * by polling. The function run joins these steps: it spawns a command, collects its output through
 * a pipe and then waits, with one deadline covering both the reading and the waiting.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

pid_t spawn(const std::vector<std::string>& argv, int stdout_fd, const std::string& working_dir) {
    child_streams streams;
    streams.out = stdout_fd;
    return spawn(argv, streams, working_dir);
}

pid_t spawn(const std::vector<std::string>& argv, const child_streams& streams,
            const std::string& working_dir) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the list by this null pointer.
    args.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // The child: a process group of its own, so that nothing it starts outlives the test.
    setpgid(0, 0);
    // A test killed by a timeout cannot clean up; its X server and program must end with it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no death signal would come; a changed parent
    // pid shows that case.
    if (getppid() != parent)
        _exit(127);
    if (streams.out != -1)
        dup2(streams.out, STDOUT_FILENO);
    if (streams.err != -1)
        dup2(streams.err, STDERR_FILENO);
    dup2(streams.in != -1 ? streams.in : open("/dev/null", O_RDWR), STDIN_FILENO);
    if (!working_dir.empty() && chdir(working_dir.c_str()) != 0)
        _exit(127);
    execvp(args[0], args.data());
    _exit(127);
}

bool wait_for_exit(pid_t pid, std::chrono::milliseconds timeout, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int raw = 0;
        const pid_t ended = waitpid(pid, &raw, WNOHANG);
        if (ended == pid) {
            // A child killed by SIGKILL (9) gives 128 + 9 = 137.
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return true;
        }
        // A waitpid error, such as a child already reaped, ends the wait at once and leaves status
        // unset.
        if (ended < 0 || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void terminate(pid_t pid) {
    // To kill, 0 means the caller's own group and -1 every process it may signal, so a failed
    // spawn's pid must not get through.
    if (pid <= 0)
        return;
    // The whole process group, so that nothing the child started stays behind.
    int status;
    kill(-pid, SIGTERM);
    // The child may not have reached setpgid yet, and then the group does not exist; signalling
    // the pid itself covers that.
    kill(pid, SIGTERM);
    if (!wait_for_exit(pid, std::chrono::seconds(3), status)) {
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        wait_for_exit(pid, std::chrono::seconds(3), status);
    }
}

int run(const std::vector<std::string>& argv, std::string* output, std::chrono::milliseconds timeout) {
    int fds[2] = {-1, -1};
    if (output && pipe(fds) != 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const pid_t pid = spawn(argv, output ? fds[1] : -1);
    if (output) {
        // While the parent holds the write end open, read cannot see end of file.
        close(fds[1]);
        output->clear();
        // A command that hangs with its output open must not hang the test: read only until
        // the deadline.
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p = {fds[0], POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
                break;
            char buffer[4096];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            output->append(buffer, static_cast<std::size_t>(n));
        }
        close(fds[0]);
    }
    // Tested only now, so that a failed fork still gets both pipe ends closed.
    if (pid < 0)
        return -1;
    int status;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // With the time used up, the clamp to 0 still allows one waitpid check, so a command that has
    // already ended reports its status.
    if (!wait_for_exit(pid, std::max(left, std::chrono::milliseconds(0)), status)) {
        terminate(pid);
        return -1;
    }
    return status;
}
