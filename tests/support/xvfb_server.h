// A private X server for the tests that need a display, optionally with a window manager
// (needed for keyboard focus and close requests).
#pragma once

#include <sys/types.h>

#include <string>

class xvfb_server {
public:
    xvfb_server() = default;
    xvfb_server(const xvfb_server&) = delete;
    xvfb_server& operator=(const xvfb_server&) = delete;
    ~xvfb_server() { stop(); }

    // Starts the server on a free display and points DISPLAY at it. Returns false, with a
    // reason in error(), when it could not.
    bool start(bool with_window_manager);
    void stop();

    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    bool wait_for_window_manager();

    pid_t server_pid_ = -1;
    pid_t window_manager_pid_ = -1;
    std::string display_;
    std::string error_;
};
