// The desktop program: builds its windows, writes the banner, shows the main window and runs the
// toolkit's event loop.
#include "banner.h"
#include "browser_log.h"
#include "span_selection.h"
#include "start_up.h"

#include <FL/Fl.H>

#include <csignal>

int main() {
#ifdef SIGXFSZ
    // Past the process's file-size limit a write must fail like one to a full disk, so that the
    // save reports it in the log; by default the signal would end the program, log and all.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    build_program();
    log_header(central_log);
    select_saved_span();
    show_main_window();
    Fl::lock();
    Fl::run();
    return 0;
}
