#include "program_window.h"

#include "browser_log.h"
#include "combination_table.h"
#include "divider_window.h"
#include "forms.h"

#include <FL/Fl.H>

void build_program_windows(bool show) {
    main_window = make_window();
    about_window = make_about_window();
    config_window = make_config_window();
    divider_window = make_divider_window();
    main_log->has_scrollbar(Fl_Browser_::VERTICAL_ALWAYS);
    central_log = new browser_log;
    central_log->initialize(main_log);
    res_create_set(SERIES_E24);
    res_create_current_combos(button_series->value());
    if (show) {
        main_window->show();
        main_window->wait_for_expose();
        settle();
    }
}

void settle() {
    Fl::flush();
    while (Fl::check() && Fl::ready()) {
    }
}
