// The main window's and the Voltage Divider's typed fields read by the core's grammar, as their
// text shows them; a refusal is the one log line that names the field, the rule and the text.
#pragma once

#include "exact_decimal.h"

#include <string>

class Fl_Value_Input;

// "!Tolerance%: below 0: -1", "!Target Value: unit apart from its value: 47 k"; a blank text gives
// "!Tolerance%: empty.". The text shown is cut at 20 bytes.
std::string window_refusal(const char* field, const std::string& rule, const std::string& text);

// The text a value field shows, which is what a lookup takes: never an older value behind it.
std::string shown_text(const Fl_Value_Input* field);

// Sets a value field's value and shows it, also when the value is unchanged under a text typed over
// it (which the toolkit leaves in place).
void show_value(Fl_Value_Input* field, double value);

struct lookup_fields {
    typed_decimal tolerance_percent;
    typed_decimal voltage;
};

// Reads Tolerance% and Voltage (each 0 or more). On failure error holds the log line.
bool read_lookup_fields(lookup_fields* fields, std::string* error);
