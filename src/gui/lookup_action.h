// The lookup of the main window's Target Value, written into the log.
#pragma once

class Fl_Widget;

// Reads Target Value, Tolerance% and Voltage and writes the report of pairs, or of networks of
// three when the Resistors choice says 3; the connection (for networks the outer one) is the one
// the table in force was built for, whatever the buttons show. The widget is not used.
void button_go(Fl_Widget* w);
