// The main window's and the divider's text fields, each as a person expects to type into it.
#pragma once

#include <FL/Fl_Input.H>
#include <FL/Fl_Value_Input.H>

// Target Value: a plain text field, so that resistance words (4k7, 2M2, 470R) can be typed, which
// leaves the menu's Ctrl+I to the menu instead of inserting a tab.
class target_field : public Fl_Input {
public:
    target_field(int x, int y, int w, int h, const char* label);
    int handle(int event) override;
};

// A decimal value field: a typed comma is a decimal point (so in every such field of the program,
// from the first one made), and the mouse selects text as in any text field instead of dragging
// the value up and down.
class decimal_field : public Fl_Value_Input {
public:
    decimal_field(int x, int y, int w, int h, const char* label);
    int handle(int event) override;
};
