// The choice of preferred-value series and of connection: each rebuilds the combination table.
#pragma once

#include "preferred_values.h"

extern int last_selected_series;

// Selects a series (a code of preferred_values.h; other codes are ignored) and rebuilds the table for the
// connection shown, logging both.
void select_eseries(int code);

// Rebuilds the table for the connection now shown, from the series in force.
void change_mode();
