#include "program_window.h"

#include "forms.h"
#include "start_up.h"

#include <FL/Fl.H>

void build_program_windows(bool show) {
    build_program();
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
