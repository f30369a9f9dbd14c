#include "callbacks.h"

#include "best_report.h"
#include "fewest_action.h"
#include "fewest_window.h"
#include "number_text.h"

#include "divider_action.h"
#include "divider_window.h"
#include "import_action.h"
#include "log_actions.h"
#include "log_folder.h"
#include "lookup_action.h"
#include "parts_file_action.h"
#include "resistors_selection.h"
#include "set_selection.h"
#include "span_selection.h"
#include "typed_fields.h"
#include "widgets.h"
#include "work_in_hand.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>

namespace {

// Callbacks of the lookup controls leave the keyboard in Target Value, ready for the next entry.
void focus_target() { input_target->take_focus(); }

// After a lookup or a change of resistor count the next target is typed anew: the old one is
// selected, so that typing replaces it rather than adding digits to it.
void focus_selected_target() {
    input_target->take_focus();
    input_target->position(input_target->size(), 0);
}

void focus_empty_target() {
    input_target->take_focus();
    input_target->value("");
}

// A pick in the series choice: the series with the tolerance its parts are made to.
void pick_eseries(int code) {
    select_eseries(code);
    show_value(tolerance, decimal_double(default_tolerance_percent(code)));
    focus_empty_target();
}

} // namespace

void cb_main_log(Fl_Browser*, void*) { copy2paste(); }

void cb_Save(Fl_Button* b, void*) { button_save_log_file(b); }

void cb_go_button(Fl_Button* b, void*) {
    button_go(b);
    focus_selected_target();
}

void cb_button_series(Fl_Light_Button*, void*) {
    button_series->value(1);
    button_parallel->value(0);
    change_mode();
    focus_target();
}

void cb_button_parallel(Fl_Light_Button*, void*) {
    button_parallel->value(1);
    button_series->value(0);
    change_mode();
    focus_target();
}

void cb_E24(Fl_Menu_*, void*) { pick_eseries(SERIES_E24); }

void cb_E241(Fl_Menu_*, void*) { pick_eseries(SERIES_E24_E96); }

void cb_E6(Fl_Menu_*, void*) { pick_eseries(SERIES_E6); }

void cb_E12(Fl_Menu_*, void*) { pick_eseries(SERIES_E12); }

void cb_E48(Fl_Menu_*, void*) { pick_eseries(SERIES_E48); }

void cb_E96(Fl_Menu_*, void*) { pick_eseries(SERIES_E96); }

void cb_E192(Fl_Menu_*, void*) { pick_eseries(SERIES_E192); }

// Parts keep the tolerance the user has set: no series says what they are made to.
void cb_Parts(Fl_Menu_*, void*) {
    if (choose_parts_file())
        focus_empty_target();
    else
        focus_target();
}

void cb_2(Fl_Menu_*, void*) {
    select_resistors(2);
    focus_selected_target();
}

void cb_3(Fl_Menu_*, void*) {
    select_resistors(3);
    focus_selected_target();
}

void cb_4(Fl_Menu_*, void*) {
    select_resistors(4);
    focus_selected_target();
}

void cb_Best(Fl_Menu_*, void*) {
    select_resistors(BEST_RESISTOR_COUNT);
    focus_selected_target();
}

void cb_stop_button(Fl_Button*, void*) {
    stop_work();
    focus_target();
}

void cb_import_values(Fl_Menu_*, void*) {
    fc_callback(fl_file_chooser("Import File", "text (*.txt)\t", nullptr, 0));
    focus_empty_target();
}

void cb_Quit(Fl_Menu_*, void*) { end_program(); }

// Escape closes the small windows but never this one: its log may hold work not yet saved. Here
// it stops the work in hand, as Stop does. Any other close ends the program, with the windows it
// opened and the work in hand.
void cb_main_window(Fl_Double_Window*, void*) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape)
        stop_work();
    else
        end_program();
}

void cb_Configure(Fl_Menu_*, void*) {
    show_log_folder();
    show_span();
    config_window->show();
}

void cb_About(Fl_Menu_*, void*) { about_window->show(); }

void cb_Voltage(Fl_Menu_*, void*) { show_divider_window(); }

void cb_Fewest(Fl_Menu_*, void*) { fewest_window->show(); }

void cb_fewest_choose_targets(Fl_Button*, void*) {
    choose_fewest_file(fewest_targets, FEWEST_TARGETS_FILTER);
}

void cb_fewest_choose_held(Fl_Button*, void*) { choose_fewest_file(fewest_held, FEWEST_HELD_FILTER); }

void cb_fewest_run(Fl_Button*, void*) { button_fewest_run(); }

void cb_divider_go(Fl_Button*, void*) {
    button_divider_go();
    divider_vin->take_focus();
}

void cb_Close(Fl_Button* b, void*) { b->window()->hide(); }

void cb_Choose(Fl_Button*, void*) { choose_log_folder(); }

void cb_Use(Fl_Button*, void*) { set_log_folder(""); }

void cb_choice_span_lower(Fl_Choice*, void*) { pick_span(); }

void cb_choice_span_upper(Fl_Choice*, void*) { pick_span(); }
