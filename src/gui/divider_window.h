// The Voltage Divider window, built as a fixed form, and the widgets that code outside it reaches.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Value_Input.H>

extern Fl_Double_Window* divider_window;
extern Fl_Box* divider_set;
extern Fl_Value_Input* divider_vin;
extern Fl_Value_Input* divider_vout;
extern Fl_Value_Input* divider_tolerance;
extern Fl_Input* divider_total_min;
extern Fl_Input* divider_total_max;
extern Fl_Value_Input* divider_part_tolerance;
extern Fl_Button* divider_go;

Fl_Double_Window* make_divider_window();
