// Idle parts: a part of a network is one member, or a group of members that the network's form joins
// as a unit (in R1+(R2|R3): R1, R2, R3 and R2|R3). It is idle when taking it out still leaves a
// value within the window: a part taken out of a series chain closes the chain there, a branch
// taken out of a parallel group leaves the group open there. Reports list no network with an idle
// part: it holds a resistor that does nothing for the target.
#pragma once

#include "exact_window.h"
#include "network_shape.h"

// The members r in the shape's order.
bool has_idle_part(const network_shape& shape, const milliohms* r, const exact_window& window);

// Two members joined either way: each is idle when the other alone lies within the window.
bool has_idle_member(milliohms r1, milliohms r2, const exact_window& window);
