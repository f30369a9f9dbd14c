// The program's three windows, built as fixed forms, and their menu tables.
#pragma once

#include "widgets.h"

#include <FL/Fl_Menu_Item.H>

extern Fl_Menu_Item menu_[];
extern Fl_Menu_Item menu_Preferred[];
extern Fl_Menu_Item menu_Resistors[];
extern Fl_Menu_Item menu_Values[];
extern Fl_Menu_Item menu_to[];

Fl_Double_Window* make_window();
Fl_Double_Window* make_about_window();
Fl_Double_Window* make_config_window();
