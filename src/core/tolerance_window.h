// The window a lookup lists: every combined value c with |c - target| <= |target| * tolerance / 100,
// both edges included.
#pragma once

#include <cstdint>

// The tolerance is taken as the decimal that the field shows and the user typed (0.7, not the
// binary fraction just below it), so that a combination exactly on an edge is listed and none
// outside is. The comparisons are done in exact integer arithmetic.
struct tolerance_window {
    int target;
    bool unbounded;       // an infinite tolerance takes every combination
    std::uint64_t digits; // the tolerance over 100 is digits * 10^-scale
    int scale;
};

// tolerance_percent must be a number not below 0.
tolerance_window make_tolerance_window(int target, double tolerance_percent);

// Whether a combined value lies below or above the window. value is 0, or at least 1 and below
// 2^31.
bool below(float value, const tolerance_window& window);
bool above(float value, const tolerance_window& window);
