// The Resistors choice: lookups combine two resistors, or three or four into networks.
#pragma once

// The number of resistors that Go, Enter and File / Import combine: 2, 3 or 4.
extern int resistors_in_lookup;

// Makes lookups combine count resistors (2, 3 or 4; other counts are ignored) and logs it.
void select_resistors(int count);
