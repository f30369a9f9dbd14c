#include "xvfb_server.h"

#include "process.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

const int SCREEN_WIDTH = 1280;
const int SCREEN_HEIGHT = 1024;
const std::chrono::seconds START_TIMEOUT(20);

// Reads the display number that Xvfb writes to the pipe once it accepts connections.
bool read_display_number(int fd, std::string& number) {
    const auto deadline = std::chrono::steady_clock::now() + START_TIMEOUT;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char c;
        if (read(fd, &c, 1) != 1)
            return false;
        if (c == '\n')
            return !number.empty();
        number.push_back(c);
    }
    return false;
}

} // namespace

bool xvfb_server::start(bool with_window_manager) {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "pipe failed";
        return false;
    }
    const std::string screen = std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT) + "x24";
    server_pid_ =
        spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"});
    close(fds[1]);
    std::string number;
    const bool started = server_pid_ > 0 && read_display_number(fds[0], number);
    close(fds[0]);
    if (!started) {
        error_ = "Xvfb did not start (is the xvfb package installed?)";
        stop();
        return false;
    }
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    if (!with_window_manager)
        return true;
    window_manager_pid_ = spawn({"openbox", "--sm-disable"});
    if (window_manager_pid_ < 0 || !wait_for_window_manager()) {
        error_ = "openbox did not start";
        stop();
        return false;
    }
    return true;
}

namespace {

bool has_supporting_wm_check(Display* x) {
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long items, remaining;
    unsigned char* data = nullptr;
    const bool present = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type,
                                            &format, &items, &remaining, &data) == Success &&
                         items == 1;
    if (data)
        XFree(data);
    return present;
}

// Maps a small window and reports whether the window manager framed and showed it in time.
bool probe_window_is_managed(Display* x, std::chrono::milliseconds timeout) {
    const Window probe = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(x, probe);
    XSync(x, False);
    bool managed = false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!managed && std::chrono::steady_clock::now() < deadline) {
        Window root, parent;
        Window* children = nullptr;
        unsigned int count = 0;
        XWindowAttributes attributes;
        managed = XQueryTree(x, probe, &root, &parent, &children, &count) && parent != root &&
                  XGetWindowAttributes(x, probe, &attributes) && attributes.map_state == IsViewable;
        if (children)
            XFree(children);
        if (!managed)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XDestroyWindow(x, probe);
    XSync(x, False);
    return managed;
}

} // namespace

// A window manager announces itself with _NET_SUPPORTING_WM_CHECK on the root window, but
// openbox sets it before it has finished starting: a window mapped in between is never shown
// (seen under load). So wait until it frames and shows a probe window of our own; a probe lost
// the same way is replaced by a new one.
bool xvfb_server::wait_for_window_manager() {
    Display* x = XOpenDisplay(display_.c_str());
    if (!x)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + START_TIMEOUT;
    bool ready = false;
    while (!ready && std::chrono::steady_clock::now() < deadline) {
        if (has_supporting_wm_check(x))
            ready = probe_window_is_managed(x, std::chrono::milliseconds(500));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(x);
    return ready;
}

void xvfb_server::stop() {
    terminate(window_manager_pid_);
    window_manager_pid_ = -1;
    terminate(server_pid_);
    server_pid_ = -1;
}
