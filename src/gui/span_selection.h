// The decades the seven series cover, chosen in Options / Configure ("Values from" and "to") and
// kept between runs in the settings. A parts file keeps its own values whatever the span.
#pragma once

#include "preferred_values.h"

// The span the series are built over.
value_span span_in_force();

// Makes span the span in force and keeps it for later runs. With a series in force, its table is
// rebuilt and logged as a pick of the series is; one the engine cannot build is refused in the log
// and nothing changes.
void select_span(value_span span);

// The span picked in the configuration panel's two choices.
void pick_span();

// At start-up, after the banner: the span kept from the last run. A kept text that is no span is
// refused in the log, and the usual span stays.
void select_saved_span();

// Shows the span in force in the configuration panel's choices.
void show_span();
