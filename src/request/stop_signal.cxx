#include "stop_signal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t caught = 0;

void note_stop(int) { caught = 1; }

} // namespace

void catch_stop_signal() {
    struct sigaction action = {};
    action.sa_handler = note_stop;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes go on as if nothing happened; the handler is taken once, so the
    // next Ctrl+C has its usual effect.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
}

bool stop_signal_caught() { return caught != 0; }
