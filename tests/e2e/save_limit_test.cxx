// The real program saving its log past the process's file-size limit, the way a full disk fails a
// save: the save must be reported as failed, leave no file behind, and the program must go on.
#include "private_home.h"
#include "process.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char MAIN_TITLE[] = "Resistor Combination Calculator";
// The centre of "Save Log File", in the main window's own coordinates.
const int SAVE_X = 497;
const int SAVE_Y = 160;
const std::chrono::seconds EVENT_TIMEOUT(20);

// Waits for the next inotify event on a log file (log_*.txt) that matches mask; gives up early
// when the program has ended.
bool wait_for_log_file_event(int watch_fd, std::uint32_t mask, pid_t program, std::string& name) {
    const auto deadline = std::chrono::steady_clock::now() + EVENT_TIMEOUT;
    alignas(inotify_event) char buffer[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        siginfo_t ended = {};
        if (waitid(P_PID, program, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == program)
            return false; // left for wait_for_exit to collect
        pollfd p = {watch_fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t length = read(watch_fd, buffer, sizeof buffer);
        for (ssize_t offset = 0; offset < length;) {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            const std::string file = event->len ? event->name : "";
            if ((event->mask & mask) && file.rfind("log_", 0) == 0 && file.size() > 4 &&
                file.compare(file.size() - 4, 4, ".txt") == 0) {
                name = file;
                return true;
            }
            offset += sizeof(inotify_event) + event->len;
        }
    }
    return false;
}

std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = bytes.find("\r\n", begin)) != std::string::npos; begin = end + 2)
        lines.push_back(bytes.substr(begin, end - begin));
    return lines;
}

class SaveLimit : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start(true)) << server.error();
        char name[] = "/tmp/rescombo-save-limit-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        working_dir = name;
        ASSERT_TRUE(use_home(working_dir + ".home"));
        watch_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch_fd, 0);
        ASSERT_GE(inotify_add_watch(watch_fd, name, IN_CLOSE_WRITE | IN_DELETE), 0);
    }

    void TearDown() override {
        terminate(program);
        if (watch_fd >= 0)
            close(watch_fd);
        run({"rm", "-rf", working_dir, working_dir + ".home"});
    }

    // The main window's id, once it is shown.
    std::string wait_for_main_window() {
        std::string id;
        run({"xdotool", "search", "--sync", "--onlyvisible", "--name", MAIN_TITLE}, &id,
            std::chrono::seconds(EVENT_TIMEOUT));
        return id.substr(0, id.find('\n'));
    }

    void click_save(const std::string& window) {
        ASSERT_EQ(run({"xdotool", "mousemove", "--window", window, std::to_string(SAVE_X),
                       std::to_string(SAVE_Y), "click", "1"}),
                  0);
    }

    bool program_running() {
        int status;
        return !wait_for_exit(program, std::chrono::milliseconds(0), status);
    }

    xvfb_server server;
    std::string working_dir;
    int watch_fd = -1;
    pid_t program = -1;
};

} // namespace

TEST_F(SaveLimit, SaveBeyondTheFileSizeLimitIsReportedAndTheProgramGoesOn) {
    // Started with no room for a single byte, as on a full disk (the soft limit only, so that the
    // test can lift it again without privileges).
    program = spawn({"prlimit", "--fsize=0:unlimited", RESCOMBO_BINARY}, -1, working_dir);
    ASSERT_GT(program, 0);
    const std::string window = wait_for_main_window();
    ASSERT_FALSE(window.empty()) << "the main window did not appear";

    click_save(window);
    std::string removed;
    const bool failed_save_ended = wait_for_log_file_event(watch_fd, IN_DELETE, program, removed);
    int status = 0;
    ASSERT_FALSE(wait_for_exit(program, std::chrono::milliseconds(200), status))
        << "the program ended with status " << status << " during the save";
    ASSERT_TRUE(failed_save_ended) << "the incomplete log file was not removed";

    // Room again: the next save works and shows how the first one went.
    ASSERT_EQ(run({"prlimit", "--pid", std::to_string(program), "--fsize=unlimited:unlimited"}), 0);
    click_save(window);
    std::string saved;
    ASSERT_TRUE(wait_for_log_file_event(watch_fd, IN_CLOSE_WRITE, program, saved));
    std::ifstream in(working_dir + "/" + saved, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> lines = crlf_lines(bytes);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"Log file save name:", "!File write failed.",
                                        removed + ": " + std::strerror(EFBIG), "Log file save name:"}));
    EXPECT_TRUE(program_running());
}
