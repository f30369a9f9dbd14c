#include "fuzz_display.h"

#include "browser_log.h"
#include "forms.h"
#include "program_window.h"
#include "xvfb_server.h"

#include <FL/x.H>

#include <cstdio>
#include <cstdlib>

// Present when a sanitizer runtime is linked in: run on a sanitizer's error report, which ends
// the process without running destructors.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

xvfb_server server;

void stop_server() { server.stop(); }

} // namespace

void start_program_on_display() {
    const char* given = std::getenv("RESCOMBO_FUZZ_DISPLAY");
    if (given && *given) {
        setenv("DISPLAY", given, 1);
    } else {
        if (!server.start(false)) {
            std::fprintf(stderr, "%s\n", server.error().c_str());
            std::exit(1);
        }
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback(stop_server);
    }
    build_program_windows(false);
    // The clipboard copy needs an open display; measuring a line loads the log's font once, so
    // that its lasting caches are not mistaken for a leak of the first input.
    fl_open_display();
    central_log->add_line("warm-up");
    reset_log();
}

void reset_log() {
    delete central_log;
    central_log = new browser_log;
    central_log->initialize(main_log);
}
