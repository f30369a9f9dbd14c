// The widgets that code outside the forms reaches, created once by the forms at start-up.
#pragma once

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Value_Input.H>

extern Fl_Double_Window* main_window;
extern Fl_Browser* main_log;
extern Fl_Input* input_target;
extern Fl_Value_Input* tolerance;
extern Fl_Button* go_button;
extern Fl_Light_Button* button_series;
extern Fl_Light_Button* button_parallel;
extern Fl_Value_Input* v_app;
extern Fl_Double_Window* about_window;
extern Fl_Double_Window* config_window;
extern Fl_Button* about_close;
// The configuration panel's display of the log folder.
extern Fl_Output* log_folder_output;
// The number of resistors a lookup combines, and the set a lookup combines them from.
extern Fl_Choice* choice_resistors;
extern Fl_Choice* choice_series;
// The configuration panel's ends of the series' span.
extern Fl_Choice* choice_span_lower;
extern Fl_Choice* choice_span_upper;
// Long work's strip: its progress bar, whose label is the line of text, and its Stop button.
extern Fl_Group* work_strip;
extern Fl_Progress* work_bar;
extern Fl_Button* stop_button;
