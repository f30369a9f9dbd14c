// The program's three windows, built as fixed forms, their menu tables and their callbacks.
#pragma once

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Menu_.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Value_Input.H>

// log_header formats this into 64 bytes after "Version ", so text beyond 55 characters is cut.
extern const char VERSION_TEXT[];

// These pointers are usable only after the make_ functions have run; main calls those before it
// touches main_log or button_series.
extern Fl_Double_Window* main_window;
extern Fl_Browser* main_log;
extern Fl_Input* input_target;
extern Fl_Value_Input* tolerance;
extern Fl_Button* go_button;
// Its value, 1 when lit and 0 when not, picks the connection that res_create_current_combos
// builds.
extern Fl_Light_Button* button_series;
extern Fl_Light_Button* button_parallel;
extern Fl_Value_Input* v_app;
extern Fl_Double_Window* about_window;
extern Fl_Double_Window* config_window;
extern Fl_Button* about_close;

// The toolkit finds the end of a menu table by an item with null text, so no length is declared
// here.
extern Fl_Menu_Item menu_[];
extern Fl_Menu_Item menu_Preferred[];

Fl_Double_Window* make_window();
Fl_Double_Window* make_about_window();
Fl_Double_Window* make_config_window();

void cb_main_log(Fl_Browser*, void*);
void cb_Save(Fl_Button*, void*);
void cb_go_button(Fl_Button*, void*);
void cb_button_series(Fl_Light_Button*, void*);
void cb_button_parallel(Fl_Light_Button*, void*);
void cb_E24(Fl_Menu_*, void*);
void cb_E241(Fl_Menu_*, void*);
// Work in hand finds the import item in menu_ by this function's address, and makes it inactive
// while work runs.
void cb_import_values(Fl_Menu_*, void*);
void cb_Quit(Fl_Menu_*, void*);
void cb_Configure(Fl_Menu_*, void*);
void cb_About(Fl_Menu_*, void*);
void cb_about_close(Fl_Button*, void*);
void cb_Close(Fl_Button*, void*);
