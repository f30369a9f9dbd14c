// The choice of preferred-value E-series or parts on hand, and of connection: each rebuilds the
// combination table.
#pragma once

#include "held_set.h"
#include "preferred_values.h"

#include <cstdint>
#include <string>
#include <vector>

// Selects an E-series (a code of preferred_values.h over the span in force, or PARTS_SET_CODE for the
// parts held; other codes are ignored) and rebuilds the table for the connection shown, logging both.
void select_eseries(int code);

// Selects an E-series over a span and rebuilds the table, logging both; false, with the engine's
// refusal logged and the set in force kept, when it does not build that series over that span.
bool select_eseries_over(int code, value_span span);

// Holds parts read from the file at path (ascending, distinct, in milliohms) and selects them as
// the set, named by the file's name without its folder. Returns false, with nothing changed, when
// the engine refuses them.
bool select_parts(const std::vector<std::int64_t>& milliohms, const char* path);

// Rebuilds the table for the connection now shown, from the set in force.
void change_mode();
