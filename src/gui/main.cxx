// The desktop program: builds its windows, writes the banner, builds the start-up table and runs
// the toolkit's event loop.
#include "banner.h"
#include "browser_log.h"
#include "combination_table.h"
#include "divider_window.h"
#include "forms.h"

#include <FL/Fl.H>

#include <csignal>

int main() {
#ifdef SIGXFSZ
    // Past the process's file-size limit a write must fail like one to a full disk, so that the
    // save reports it in the log; by default the signal would end the program, log and all.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    main_window = make_window();
    about_window = make_about_window();
    config_window = make_config_window();
    divider_window = make_divider_window();
    Fl::scheme(nullptr);
    main_log->has_scrollbar(Fl_Browser_::VERTICAL_ALWAYS);
    central_log = new browser_log;
    central_log->initialize(main_log);
    log_header(central_log);
    main_window->show();
    res_create_set(SERIES_E24);
    res_create_current_combos(button_series->value());
    input_target->take_focus();
    Fl::lock();
    Fl::run();
    return 0;
}
