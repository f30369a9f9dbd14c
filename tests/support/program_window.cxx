#include "program_window.h"

#include "background_run.h"
#include "forms.h"
#include "start_up.h"

#include <FL/Fl.H>

void build_program_windows(bool show) {
    build_program();
    // Tests read the log as soon as a lookup or an import returns: each runs to its end first.
    set_foreground_limit(std::chrono::hours(1));
    if (show) {
        show_main_window();
        main_window->wait_for_expose();
        settle();
    }
}

void settle() {
    Fl::flush();
    while (Fl::check() && Fl::ready()) {
    }
}
