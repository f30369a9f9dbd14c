/*
 * Builds the Fewest Values form and sets the global pointers to its fields, which are null until
 * make_fewest_window() has run. Run reads the fields through those pointers, and the search then
 * drives the bar and Stop, which are the only widgets here whose state follows the work.
 */
#include "fewest_window.h"

#include "callbacks.h"

Fl_Double_Window* fewest_window;
Fl_Input* fewest_targets;
Fl_Choice* fewest_connection;
Fl_Input* fewest_held;
Fl_Input* fewest_value_cost;
Fl_Input* fewest_seconds;
Fl_Button* fewest_run;
Fl_Progress* fewest_bar;
Fl_Button* fewest_stop;

Fl_Double_Window* make_fewest_window() {
    Fl_Double_Window* w = new Fl_Double_Window(420, 265, "Fewest Values");
    {
        Fl_Input* o = fewest_targets =
            new Fl_Input(15, 30, 280, 30, "Targets: a list, or a bill of materials");
        o->align(FL_ALIGN_TOP_LEFT);
    }
    {
        Fl_Button* o = new Fl_Button(305, 30, 100, 30, "Choose...");
        o->callback((Fl_Callback*)cb_fewest_choose_targets);
    }
    {
        Fl_Input* o = fewest_held = new Fl_Input(15, 90, 280, 30, "Held values: a parts file (optional)");
        o->align(FL_ALIGN_TOP_LEFT);
    }
    {
        Fl_Button* o = new Fl_Button(305, 90, 100, 30, "Choose...");
        o->callback((Fl_Callback*)cb_fewest_choose_held);
    }
    {
        Fl_Choice* o = fewest_connection = new Fl_Choice(15, 150, 130, 30, "Connection");
        o->align(FL_ALIGN_TOP_LEFT);
        // The item texts are data: fields_of_window() passes the picked one on, and
        // fewest_request_of() compares it with "series" and "parallel". Rewording one here changes
        // what is searched.
        o->add("either");
        o->add("series");
        o->add("parallel");
        o->value(0);
    }
    {
        Fl_Input* o = fewest_value_cost = new Fl_Input(165, 150, 110, 30, "Value cost");
        o->align(FL_ALIGN_TOP_LEFT);
        o->tooltip("Optional: a value is worth this many resistors placed (1 to 1000)");
    }
    {
        Fl_Input* o = fewest_seconds = new Fl_Input(295, 150, 110, 30, "Seconds");
        o->align(FL_ALIGN_TOP_LEFT);
        o->value("10");
    }
    {
        Fl_Button* o = fewest_run = new Fl_Button(15, 220, 100, 30, "Run");
        o->color((Fl_Color)2);
        o->labelcolor(FL_FOREGROUND_COLOR);
        o->shortcut(FL_Enter);
        o->callback((Fl_Callback*)cb_fewest_run);
    }
    {
        Fl_Progress* o = fewest_bar = new Fl_Progress(15, 190, 390, 20);
        // The range matches the fraction that show_progress() sets, from 0 to 1.
        o->minimum(0);
        o->maximum(1);
        o->selection_color((Fl_Color)2);
        o->labelsize(12);
    }
    {
        Fl_Button* o = fewest_stop = new Fl_Button(125, 220, 100, 30, "Stop");
        // Shares the main window's Stop callback, so either button ends the same work in hand.
        o->callback((Fl_Callback*)cb_stop_button);
        // button_fewest_run() activates it once the program has started, and end_search()
        // deactivates it again.
        o->deactivate();
    }
    {
        Fl_Button* o = new Fl_Button(305, 220, 100, 30, "Close");
        // Only hides the window: a running search goes on and still reports into the log.
        o->callback((Fl_Callback*)cb_Close);
    }
    w->end();
    return w;
}
