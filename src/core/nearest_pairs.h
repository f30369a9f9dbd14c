// The combinations of the table in force nearest a window that holds none: every combination of
// the closest value below it and every one of the closest value above it, in table order.
#pragma once

#include "tolerance_window.h"

// Table positions first to end - 1; none when first == end.
struct table_run {
    int first;
    int end;
};

struct nearest_runs {
    table_run below;
    table_run above;
};

// The runs around the window, whose first position not below it is window_begin. Neither the
// empty position with itself (0 ohm in series) nor the open circuit is ever one of them.
nearest_runs nearest_pairs_outside(const tolerance_window& window, int window_begin);
