// The Fewest Values window, built as a fixed form, and the widgets that code outside it reaches.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Progress.H>

extern Fl_Double_Window* fewest_window;
extern Fl_Input* fewest_targets;
extern Fl_Choice* fewest_connection;
extern Fl_Input* fewest_held;
extern Fl_Input* fewest_value_cost;
extern Fl_Input* fewest_seconds;
extern Fl_Button* fewest_run;
// The search's progress, and its Stop: active while it runs.
extern Fl_Progress* fewest_bar;
extern Fl_Button* fewest_stop;

Fl_Double_Window* make_fewest_window();
