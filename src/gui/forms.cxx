/*
 * Builds the main, About and configuration windows and defines the menu tables and global widget
 * pointers they use. Each make function creates its widgets between the window's constructor and
 * end(), since FLTK adds a new widget to whichever group is open. The pointers stay null until the
 * matching function has run, so all three must be called before code that reaches into the forms.
 * User actions leave through the callbacks attached here; results come back when other files
 * change the widgets.
 */
#include "forms.h"

#include "callbacks.h"
#include "connection_button.h"
#include "install_paths.h"
#include "log_browser.h"
#include "main_window_layout.h"
#include "text_fields.h"
#include "version.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>

Fl_Double_Window* main_window;
Fl_Browser* main_log;
Fl_Input* input_target;
Fl_Value_Input* tolerance;
Fl_Button* go_button;
Fl_Light_Button* button_series;
Fl_Light_Button* button_parallel;
Fl_Value_Input* v_app;
Fl_Double_Window* about_window;
Fl_Double_Window* config_window;
Fl_Button* about_close;
Fl_Output* log_folder_output;
Fl_Choice* choice_resistors;
Fl_Choice* choice_series;
Fl_Choice* choice_span_lower;
Fl_Choice* choice_span_upper;
Fl_Group* work_strip;
Fl_Progress* work_bar;
Fl_Button* stop_button;

// ---- Menu tables ----

Fl_Menu_Item menu_[] = {
    {"File", 0, 0, 0, FL_SUBMENU, FL_NORMAL_LABEL, 0, 14, 56},
    {"Import", FL_CTRL + 'i', (Fl_Callback*)cb_import_values, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"Quit", FL_CTRL + 'q', (Fl_Callback*)cb_Quit, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Options", 0, 0, 0, FL_SUBMENU, FL_NORMAL_LABEL, 0, 14, 56},
    {"Configure", 0, (Fl_Callback*)cb_Configure, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Tools", 0, 0, 0, FL_SUBMENU, FL_NORMAL_LABEL, 0, 14, 56},
    {"Voltage Divider...", FL_CTRL + 'd', (Fl_Callback*)cb_Voltage, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"Fewest Values...", FL_CTRL + 'f', (Fl_Callback*)cb_Fewest, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Help", 0, 0, 0, FL_SUBMENU, FL_NORMAL_LABEL, 0, 14, 56},
    {"About", 0, (Fl_Callback*)cb_About, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Each item has its own callback, which FLTK runs in place of the choice's, so choice_series is
// given none. FLTK uses such a table where it lies instead of copying it, so it must outlive the
// widget, and the all-zero item marks its end.
Fl_Menu_Item menu_Preferred[] = {
    {"E24 Series Values", 0, (Fl_Callback*)cb_E24, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"E24 and E96 Series Values", 0, (Fl_Callback*)cb_E241, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"E6 Series Values", 0, (Fl_Callback*)cb_E6, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"E12 Series Values", 0, (Fl_Callback*)cb_E12, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"E48 Series Values", 0, (Fl_Callback*)cb_E48, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"E96 Series Values", 0, (Fl_Callback*)cb_E96, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"E192 Series Values", 0, (Fl_Callback*)cb_E192, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"Parts File...", 0, (Fl_Callback*)cb_Parts, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {0, 0, 0, 0, 0, 0, 0, 0, 0}};

// The callbacks, not the positions, carry the count: "3" calls select_resistors(3), while "Best"
// passes BEST_RESISTOR_COUNT.
Fl_Menu_Item menu_Resistors[] = {{"2", 0, (Fl_Callback*)cb_2, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
                                 {"3", 0, (Fl_Callback*)cb_3, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
                                 {"4", 0, (Fl_Callback*)cb_4, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
                                 {"Best", 0, (Fl_Callback*)cb_Best, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0}};

// The ends of the series' span, in the words the span is written with.
Fl_Menu_Item menu_Values[] = {
    {"0.1", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 14, 56}, {"1", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"10", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},  {"100", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
    {"1k", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},  {0, 0, 0, 0, 0, 0, 0, 0, 0}};

// These items have no callbacks, so a pick runs the callback of the choice that shows them. The
// smallest upper end, 100k, lies above the largest lower end, 1k, so any two picks make a span of
// at least two decades.
Fl_Menu_Item menu_to[] = {{"100k", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
                          {"1M", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
                          {"10M", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 14, 56},
                          {0, 0, 0, 0, 0, 0, 0, 0, 0}};

// ---- Forms ----

Fl_Double_Window* make_window() {
    Fl_Double_Window* w =
        new Fl_Double_Window(MAIN_WINDOW_W, MAIN_WINDOW_H, "Resistor Combination Calculator");
    w->when(FL_WHEN_NEVER);
    // FLTK calls this both for the window manager's close and for an Escape no widget has used.
    // Without it the default callback would hide the window.
    w->callback((Fl_Callback*)cb_main_window);
    {
        Fl_Menu_Bar* o = new Fl_Menu_Bar(MENU_BAR_BOX.x, MENU_BAR_BOX.y, MENU_BAR_BOX.w, MENU_BAR_BOX.h);
        // The shortcuts in the table, such as Ctrl+Q, work through the bar without a menu being
        // opened.
        o->menu(menu_);
    }
    // Made in the order the eye reads them, which is the order Tab walks.
    {
        Fl_Input* o = input_target = new target_field(TARGET_VALUE_BOX.x, TARGET_VALUE_BOX.y,
                                                      TARGET_VALUE_BOX.w, TARGET_VALUE_BOX.h, "Target Value");
        o->align(FL_ALIGN_TOP_LEFT);
        o->value("1200");
    }
    {
        Fl_Value_Input* o = tolerance = new decimal_field(TOLERANCE_BOX.x, TOLERANCE_BOX.y, TOLERANCE_BOX.w,
                                                          TOLERANCE_BOX.h, "Tolerance%");
        o->maximum(10);
        o->step(0.01);
        // Holds only until a series is picked: pick_eseries() then writes that series' default
        // tolerance here.
        o->value(1);
        o->align(FL_ALIGN_TOP_LEFT);
    }
    {
        Fl_Value_Input* o = v_app =
            new decimal_field(VOLTAGE_BOX.x, VOLTAGE_BOX.y, VOLTAGE_BOX.w, VOLTAGE_BOX.h, "Voltage");
        o->maximum(10);
        o->step(0.1);
        o->value(3.3);
        o->align(FL_ALIGN_TOP_LEFT);
    }
    {
        Fl_Button* o = go_button = new Fl_Button(GO_BOX.x, GO_BOX.y, GO_BOX.w, GO_BOX.h, "Go");
        o->color((Fl_Color)2);
        o->labelcolor(FL_FOREGROUND_COLOR);
        // Lets Enter run the lookup while the keyboard is in Target Value; cb_go_button() then
        // selects the old target, so the next number typed replaces it.
        o->shortcut(FL_Enter);
        o->callback((Fl_Callback*)cb_go_button);
    }
    {
        // The widgets made from here to the group's end() become its children. FLTK places
        // children relative to the window, not the group, so the button boxes are window positions
        // too.
        Fl_Group* o = new Fl_Group(CONNECTION_BOX.x, CONNECTION_BOX.y, CONNECTION_BOX.w, CONNECTION_BOX.h,
                                   "Resistor Connection");
        o->box(FL_BORDER_BOX);
        o->align(FL_ALIGN_TOP_LEFT);
        {
            Fl_Light_Button* b = button_series = new connection_button(
                SERIES_BUTTON_BOX.x, SERIES_BUTTON_BOX.y, SERIES_BUTTON_BOX.w, SERIES_BUTTON_BOX.h, "SERIES");
            // A light button toggles its own light by default. As a normal button it leaves the
            // light alone, and only value() calls change it, which lets the two callbacks keep one
            // lit and the other dark.
            b->type(FL_NORMAL_BUTTON);
            // Starts the pair with SERIES lit and PARALLEL dark; both must not start alike, as the
            // callbacks always set them to opposite values.
            b->value(1);
            b->callback((Fl_Callback*)cb_button_series);
        }
        {
            Fl_Light_Button* b = button_parallel =
                new connection_button(PARALLEL_BUTTON_BOX.x, PARALLEL_BUTTON_BOX.y, PARALLEL_BUTTON_BOX.w,
                                      PARALLEL_BUTTON_BOX.h, "PARALLEL");
            b->type(FL_NORMAL_BUTTON);
            b->value(0);
            b->callback((Fl_Callback*)cb_button_parallel);
        }
        // Reopens the window as the current group; without this the choices and the log below
        // would land inside the connection box.
        o->end();
    }
    {
        Fl_Choice* o = choice_resistors =
            new Fl_Choice(RESISTORS_BOX.x, RESISTORS_BOX.y, RESISTORS_BOX.w, RESISTORS_BOX.h, "Resistors");
        o->down_box(FL_BORDER_BOX);
        o->align(FL_ALIGN_TOP_LEFT);
        // Runs the callback even when the item already shown is picked again, so the same count
        // can be chosen anew.
        o->when(FL_WHEN_RELEASE_ALWAYS);
        o->menu(menu_Resistors);
    }
    {
        Fl_Choice* o = choice_series =
            new Fl_Choice(ESERIES_CHOICE_BOX.x, ESERIES_CHOICE_BOX.y, ESERIES_CHOICE_BOX.w,
                          ESERIES_CHOICE_BOX.h, "Preferred Series Values");
        o->down_box(FL_BORDER_BOX);
        o->align(FL_ALIGN_TOP_LEFT);
        // Matters most for "Parts File...": picking it while it is already shown must still call
        // choose_parts_file(), or a second file could not be chosen. Picking the same series again
        // likewise restores its default tolerance.
        o->when(FL_WHEN_RELEASE_ALWAYS);
        o->menu(menu_Preferred);
    }
    {
        Fl_Button* o = new Fl_Button(SAVE_BOX.x, SAVE_BOX.y, SAVE_BOX.w, SAVE_BOX.h, "Save Log File");
        o->tooltip("Filename defined in Options");
        o->shortcut(FL_CTRL + 's');
        o->callback((Fl_Callback*)cb_Save);
    }
    {
        Fl_Browser* o = main_log = new log_browser(LOG_BOX.x, LOG_BOX.y, LOG_BOX.w, LOG_BOX.h, "Lookup Log");
        // Lets several lines be selected at once, which the copy of all selected lines depends on.
        o->type(FL_MULTI_BROWSER);
        o->align(FL_ALIGN_TOP_LEFT);
        // Selecting lines is itself the copy command: the callback goes straight to copy2paste().
        o->callback((Fl_Callback*)cb_main_log);
    }
    {
        // Stretches in place of the log's right edge and its height: edges at or right of its
        // right edge or below its bottom move with the window, edges at or left of its left edge
        // and above its top stay. So the log takes all extra room and the controls stay put.
        Fl_Box* o = new Fl_Box(STRETCH_BOX.x, STRETCH_BOX.y, STRETCH_BOX.w, STRETCH_BOX.h);
        // The box has no frame and no label, so it draws nothing and serves only as the reference
        // for resizing.
        w->resizable(o);
    }
    {
        // Bar and Stop sit in one group so that both can be shown or hidden with a single call.
        Fl_Group* o = work_strip =
            new Fl_Group(WORK_STRIP_BOX.x, WORK_STRIP_BOX.y, WORK_STRIP_BOX.w, WORK_STRIP_BOX.h);
        {
            Fl_Progress* p = work_bar =
                new Fl_Progress(WORK_BAR_BOX.x, WORK_BAR_BOX.y, WORK_BAR_BOX.w, WORK_BAR_BOX.h);
            // The same 0 to 1 scale as the Fewest Values bar, as one fraction is shown in both.
            p->minimum(0);
            p->maximum(1);
            p->selection_color((Fl_Color)2);
            p->labelsize(12);
        }
        {
            Fl_Button* b = stop_button =
                new Fl_Button(STOP_BOX.x, STOP_BOX.y, STOP_BOX.w, STOP_BOX.h, "Stop");
            b->labelsize(12);
            b->tooltip("Ends the work in hand (Escape)");
            // Stops whatever work is in hand, not just a lookup, and then returns the keyboard to
            // Target Value.
            b->callback((Fl_Callback*)cb_stop_button);
        }
        o->end();
        // Nothing is in hand when the window is made, so the strip starts out of sight.
        o->hide();
    }
    // The laid-out size is the minimum, and no maximum is given: the log can grow, but the
    // controls are never squeezed.
    w->size_range(MAIN_WINDOW_W, MAIN_WINDOW_H);
    w->end();
    return w;
}

Fl_Double_Window* make_about_window() {
    Fl_Double_Window* w = new Fl_Double_Window(254, 300, "Two Resistor Combos");
    new Fl_Box(25, 10, 190, 25, "Two Resistor Combos");
    new Fl_Box(25, 35, 190, 25, "Copyright (C) 2026");
    new Fl_Box(25, 60, 190, 25, "The rescombo authors");
    {
        Fl_Box* o = new Fl_Box(25, 85, 190, 25, "VER_STRING");
        // Replaces the text given to the constructor. label() keeps the pointer without copying,
        // so VERSION_TEXT must stay valid as long as the window.
        o->label(VERSION_TEXT);
    }
    {
        Fl_Button* o = about_close = new Fl_Button(25, 215, 190, 25, "CLOSE");
        o->color((Fl_Color)46);
        o->labelcolor(FL_GRAY0);
        o->callback((Fl_Callback*)cb_about_close);
    }
    {
        // DOC_FOLDER is joined to the text at compile time, so it has to be a string literal
        // macro.
        Fl_Box* o = new Fl_Box(30, 245, 185, 25, "Contact: see README.md in\n" DOC_FOLDER);
        o->labelsize(12);
    }
    new Fl_Box(25, 150, 190, 25, "Uses:");
    new Fl_Box(25, 170, 190, 25, "FLTK, the Fast Light Tool Kit");
    new Fl_Box(30, 120, 180, 25, "GPL Version 2.0");
    w->end();
    return w;
}

Fl_Double_Window* make_config_window() {
    Fl_Double_Window* w = new Fl_Double_Window(542, 410, "Configuration Settings");
    {
        // Each child group is one tab, named by its label. The panels start at y 55 inside tabs
        // that start at 25, leaving 30 pixels above but only 15 below (340 - 325); FLTK draws the
        // tabs on the side with more room, here the top.
        Fl_Tabs* tabs = new Fl_Tabs(25, 25, 495, 315);
        {
            Fl_Group* panel = new Fl_Group(40, 55, 460, 270, "Log File");
            {
                // An output cannot be typed into, so the folder changes only through the two
                // buttons below. cb_Configure() refreshes the text before each showing.
                Fl_Output* o = log_folder_output =
                    new Fl_Output(60, 95, 420, 30, "Save Log File writes into:");
                o->align(FL_ALIGN_TOP_LEFT);
            }
            {
                Fl_Button* o = new Fl_Button(60, 140, 150, 30, "Choose Folder...");
                o->callback((Fl_Callback*)cb_Choose);
            }
            {
                Fl_Button* o = new Fl_Button(225, 140, 170, 30, "Use Working Folder");
                // Sets an empty folder, which browser_log::write_log() takes as the working
                // directory.
                o->callback((Fl_Callback*)cb_Use);
            }
            {
                Fl_Box* o = new Fl_Box(60, 190, 420, 60,
                                       "Each save writes a new file named log_YYMMDDsssss.txt into this\n"
                                       "folder and shows the file's path in the log. Kept for later runs.");
                // Without the inside flag FLTK would draw the text to the left of the box.
                o->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
                o->labelsize(12);
            }
            panel->end();
        }
        {
            // Has the same box as the Log File panel, since only one of the two is visible at a
            // time.
            Fl_Group* panel = new Fl_Group(40, 55, 460, 270, "Series");
            {
                Fl_Choice* o = choice_span_lower = new Fl_Choice(150, 95, 80, 30, "Values from");
                o->menu(menu_Values);
                // Positions count from 0, so 2 is "10" here and 1 is "1M" in the choice below: the
                // form starts at 10 to 1M, until show_span() sets the span in force.
                o->value(2);
                o->callback((Fl_Callback*)cb_choice_span_lower);
            }
            {
                Fl_Choice* o = choice_span_upper = new Fl_Choice(270, 95, 80, 30, "to");
                o->menu(menu_to);
                o->value(1);
                // Both ends call pick_span() without saying which one changed.
                o->callback((Fl_Callback*)cb_choice_span_upper);
            }
            {
                Fl_Box* o = new Fl_Box(60, 150, 420, 60,
                                       "Ohms: each series holds its values from the first up to below the\n"
                                       "second. A parts file keeps its own values. Kept for later runs.");
                o->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
                o->labelsize(12);
            }
            panel->end();
        }
        // Closes the tabs, so that Close Panel belongs to the window and stays visible whichever
        // tab is open.
        tabs->end();
    }
    {
        Fl_Button* o = new Fl_Button(390, 360, 125, 25, "Close Panel");
        o->callback((Fl_Callback*)cb_Close);
    }
    // Has to be set before the window is shown. While it is open FLTK keeps input from the other
    // windows, so no lookup can be started halfway through a change of settings.
    w->set_modal();
    w->end();
    return w;
}
