// The widgets' and menu items' callbacks: each forwards to the plain function that does the work.
#pragma once

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Menu_.H>

void cb_main_log(Fl_Browser*, void*);
// The button is passed on because button_save_log_file() takes it; the other button callbacks that
// ignore their widget leave it unnamed.
void cb_Save(Fl_Button*, void*);
void cb_go_button(Fl_Button*, void*);
void cb_button_series(Fl_Light_Button*, void*);
void cb_button_parallel(Fl_Light_Button*, void*);
void cb_E24(Fl_Menu_*, void*);
// Picks SERIES_E24_E96, the two series together; cb_E24 picks E24 alone.
void cb_E241(Fl_Menu_*, void*);
void cb_E6(Fl_Menu_*, void*);
void cb_E12(Fl_Menu_*, void*);
void cb_E48(Fl_Menu_*, void*);
void cb_E96(Fl_Menu_*, void*);
void cb_E192(Fl_Menu_*, void*);
// Empties Target Value only when choose_parts_file() returns true; otherwise the typed target
// stays as it was.
void cb_Parts(Fl_Menu_*, void*);
void cb_2(Fl_Menu_*, void*);
void cb_3(Fl_Menu_*, void*);
void cb_4(Fl_Menu_*, void*);
void cb_Best(Fl_Menu_*, void*);
void cb_stop_button(Fl_Button*, void*);
void cb_import_values(Fl_Menu_*, void*);
void cb_Quit(Fl_Menu_*, void*);
// Tells Escape from any other close by FLTK's current event, so it has to run while that event is
// being handled.
void cb_main_window(Fl_Double_Window*, void*);
void cb_Configure(Fl_Menu_*, void*);
void cb_About(Fl_Menu_*, void*);
void cb_Voltage(Fl_Menu_*, void*);
void cb_Fewest(Fl_Menu_*, void*);
void cb_fewest_choose_targets(Fl_Button*, void*);
void cb_fewest_choose_held(Fl_Button*, void*);
void cb_fewest_run(Fl_Button*, void*);
void cb_divider_go(Fl_Button*, void*);
// Hides whichever window holds the button, so several windows share it; a hidden window keeps its
// field values.
void cb_Close(Fl_Button*, void*);
void cb_Choose(Fl_Button*, void*);
void cb_Use(Fl_Button*, void*);
void cb_choice_span_lower(Fl_Choice*, void*);
void cb_choice_span_upper(Fl_Choice*, void*);
// The About window's CLOSE does what the configuration window's Close Panel does.
inline constexpr void (&cb_about_close)(Fl_Button*, void*) = cb_Close;
