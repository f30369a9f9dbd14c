/*
 * Builds the Voltage Divider form and fills the global pointers through which other files read and
 * change its fields. The pointers are null until make_divider_window() has run, so it must come
 * before any code that uses them. Its buttons hold no logic: Go and Close lead to functions in
 * callbacks.
 */
#include "divider_window.h"

#include "callbacks.h"
#include "divider_search.h"
#include "text_fields.h"

Fl_Double_Window* divider_window;
Fl_Box* divider_set;
Fl_Value_Input* divider_vin;
Fl_Value_Input* divider_vout;
Fl_Value_Input* divider_tolerance;
Fl_Input* divider_total_min;
Fl_Input* divider_total_max;
Fl_Value_Input* divider_part_tolerance;
Fl_Button* divider_go;

Fl_Double_Window* make_divider_window() {
    Fl_Double_Window* w = new Fl_Double_Window(380, 215, "Voltage Divider");
    {
        Fl_Box* o = divider_set = new Fl_Box(15, 10, 350, 20, "Set:");
        o->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    }
    {
        Fl_Value_Input* o = divider_vin = new decimal_field(15, 55, 100, 30, "Vin");
        o->maximum(1000);
        o->step(0.01);
        o->value(DIVIDER_DEFAULT_VIN);
        o->align(FL_ALIGN_TOP_LEFT);
    }
    {
        Fl_Value_Input* o = divider_vout = new decimal_field(135, 55, 100, 30, "Vout");
        o->maximum(1000);
        o->step(0.01);
        o->value(DIVIDER_DEFAULT_VOUT);
        o->align(FL_ALIGN_TOP_LEFT);
    }
    {
        Fl_Value_Input* o = divider_tolerance = new decimal_field(255, 55, 110, 30, "Tolerance%");
        o->maximum(100);
        o->step(0.01);
        o->value(DIVIDER_DEFAULT_TOLERANCE_PERCENT);
        o->align(FL_ALIGN_TOP_LEFT);
    }
    {
        // The two totals are plain text inputs, so button_divider_go() takes their value()
        // directly as the text to check.
        Fl_Input* o = divider_total_min = new Fl_Input(15, 115, 100, 30, "Total min");
        o->align(FL_ALIGN_TOP_LEFT);
        o->value(DIVIDER_DEFAULT_TOTAL_MIN);
    }
    {
        Fl_Input* o = divider_total_max = new Fl_Input(135, 115, 100, 30, "Total max");
        o->align(FL_ALIGN_TOP_LEFT);
        o->value(DIVIDER_DEFAULT_TOTAL_MAX);
    }
    {
        Fl_Value_Input* o = divider_part_tolerance = new decimal_field(255, 115, 110, 30, "Part tolerance%");
        // One step below 100, where Tolerance% goes up to 100: a part 100 % low would have no
        // resistance at all.
        o->maximum(99.99);
        o->step(0.01);
        o->value(DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT);
        o->align(FL_ALIGN_TOP_LEFT);
    }
    {
        Fl_Button* o = divider_go = new Fl_Button(15, 170, 100, 30, "Go");
        o->color((Fl_Color)2);
        o->labelcolor(FL_FOREGROUND_COLOR);
        // Enter starts a run and cb_divider_go() then returns the keyboard to Vin, ready for the
        // next entry.
        o->shortcut(FL_Enter);
        o->callback((Fl_Callback*)cb_divider_go);
    }
    {
        Fl_Button* o = new Fl_Button(255, 170, 110, 30, "Close");
        o->callback((Fl_Callback*)cb_Close);
    }
    // Stops FLTK from adding widgets made later to this window.
    w->end();
    return w;
}
