// The Resistors choice: lookups combine two resistors, or three or four into networks, or write the
// Best report of one to four.
#pragma once

// The number of resistors that Go, Enter and File / Import combine: 2, 3 or 4, or
// BEST_RESISTOR_COUNT for the Best report.
extern int resistors_in_lookup;

// Makes lookups combine count resistors (2, 3, 4 or BEST_RESISTOR_COUNT; other counts are ignored)
// and logs it.
void select_resistors(int count);
