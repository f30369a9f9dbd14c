/*
 * Brings the program up in two steps, building and then showing. The windows come first because
 * the log and the first table use main_log and button_series, which the forms create.
 */
#include "start_up.h"

#include "browser_log.h"
#include "combination_table.h"
#include "divider_window.h"
#include "fewest_window.h"
#include "forms.h"

#include <FL/Fl.H>

void build_program() {
    main_window = make_window();
    about_window = make_about_window();
    config_window = make_config_window();
    divider_window = make_divider_window();
    fewest_window = make_fewest_window();
    Fl::scheme(nullptr);
    main_log->has_scrollbar(Fl_Browser_::VERTICAL_ALWAYS);
    central_log = new browser_log;
    central_log->initialize(main_log);
    res_create_set(SERIES_E24);
    res_create_current_combos(button_series->value());
}

void show_main_window() {
    main_window->show();
    // Comes after show, so that the focus goes to a field of a window already on screen.
    input_target->take_focus();
}
