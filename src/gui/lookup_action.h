// The lookup of the main window's Target Value, written into the log.
#pragma once

class Fl_Widget;

// Reads Target Value, Tolerance%, Voltage and the connection shown. The widget is not used.
void button_go(Fl_Widget* w);
