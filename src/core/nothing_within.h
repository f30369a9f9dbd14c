// The line a report writes when nothing lies within the tolerance, before the closest results
// below and above the window.
#pragma once

const char NO_COMBINATION_WITHIN_TOLERANCE[] = "No combination within tolerance; the closest:";
const char NO_NETWORK_WITHIN_TOLERANCE[] = "No network within tolerance; the closest:";
const char NO_PAIR_WITHIN_TOLERANCE[] = "No pair within tolerance; the closest:";
