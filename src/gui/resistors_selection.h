// The Resistors choice: lookups combine two resistors, or three into networks.
#pragma once

// The number of resistors that Go, Enter and File / Import combine: 2 or 3.
extern int resistors_in_lookup;

// Makes lookups combine count resistors (2 or 3; other counts are ignored) and logs it.
void select_resistors(int count);
