// The networks of three nearest a window that holds none: the first below it and the first above
// it in a three-resistor report's order (the value, then the form, then R1, R2 and R3 ascending).
// A side with none is left out.
#pragma once

#include "network_search.h"

#include <cstdint>
#include <vector>

// Members ascending, different, in tenths of an ohm; the window as find_networks takes it.
std::vector<network> nearest_networks3(const std::int32_t* tenths, int count, bool series, int target,
                                       double tolerance_percent);
