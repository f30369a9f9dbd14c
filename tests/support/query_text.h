// Lookup queries written as text, "<ohms> <label>", as the tests' tables of cases give them: the
// reading the window and the import used before targets were parsed at the edge.
#pragma once

#include "divider_search.h"
#include "lookup_query.h"

#include <cstddef>
#include <string>

// Copies at most max_length characters of the word after the leading number into label (size >
// max_length); the label is empty when the text does not start with a number.
void scan_label(const char* text, char* label, std::size_t max_length);

// The leading decimal integer of text, as the standard text-to-integer conversion reads it,
// saturated to the int range.
int scan_target(const char* text);

// A table's number literal as the decimal written there: the tables write at most 15 significant
// digits, which "%.15g" gives back exactly. Infinities and not-a-number keep their flags.
typed_decimal written_decimal(double value);

// The divider query of a table's numbers and total words, read by the rules every front end reads
// its fields by; false when they refuse it.
bool divider_query_of(double vin, double vout, double tolerance_percent, const char* total_min,
                      const char* total_max, double part_tolerance_percent, divider_query* query);

// The query of a text: its leading integer and the word after it.
lookup_query query_from_text(const char* target_text, double tolerance_percent, double voltage, bool series);
