// The page's set, from its settings: the parts list (named "parts"), or else the series over its
// span, read once for the lookups' engine and the fewest values' alike.
#pragma once

#include "request.h"
#include "set_holding.h"

// Makes the page's set the held set and says it in r; false, with the page's message, for a
// refused parts list or series (the held set then stays as it was).
bool use_page_set(request& r, held_set& set);
