/*
 * Decides whether a float lies beyond a percentage of an integer target, in whole numbers so that
 * no rounding moves the edge. make_tolerance_window keeps the percentage as decimal digits and a
 * power of ten; outside brings both sides to a common scale, and below and above add the
 * direction.
 */
#include "tolerance_window.h"

#include "exact_decimal.h"

#include <cmath>

tolerance_window make_tolerance_window(int target, double tolerance_percent) {
    tolerance_window window = {target, false, 0, 0};
    // Digits of 0 make a half-width of 0, so any difference is outside.
    if (target == 0 || tolerance_percent == 0)
        return window;
    if (std::isinf(tolerance_percent)) {
        window.unbounded = true;
        return window;
    }
    int exponent;
    shortest_decimal(tolerance_percent, window.digits, exponent);
    // The 2 is the division by 100: 0.5 as 5 * 10^-1 gives scale 3, and for target 1000 the test
    // is distance * 1000 > 5000, a distance above 5.
    window.scale = 2 - exponent;
    return window;
}

namespace {

// Whether |value - target| exceeds the window's half-width.
bool outside(float value, const tolerance_window& window) {
    if (window.unbounded)
        return false;
    int exponent = 0;
    std::frexp(value, &exponent);
    // A float has 24 significant bits: 100.5 has exponent 7, and times 2^17 it is 13172736.
    const int value_scale = exponent < 24 ? 24 - exponent : 0; // value * 2^value_scale is whole
    const std::int64_t scaled_value = static_cast<std::int64_t>(std::ldexp(value, value_scale));
    const std::int64_t scaled_target =
        static_cast<std::int64_t>(window.target) * (std::int64_t{1} << value_scale);
    const std::int64_t difference = scaled_value - scaled_target;
    const wide distance = {0, static_cast<std::uint64_t>(difference < 0 ? -difference : difference)};
    const std::uint64_t magnitude =
        window.target < 0 ? -static_cast<std::int64_t>(window.target) : window.target;
    const wide half_width = times(times({0, magnitude}, window.digits), std::uint64_t{1} << value_scale);
    // The power of ten goes to the side where it multiplies, avoiding a division. A value exactly
    // on the edge is inside.
    if (window.scale >= 0)
        return times_power_of_ten(distance, window.scale) > half_width;
    return distance > times_power_of_ten(half_width, -window.scale);
}

} // namespace

// A not-a-number fails the first comparison, here and in above, and never reaches outside.
bool below(float value, const tolerance_window& window) {
    return value < window.target && outside(value, window);
}

bool above(float value, const tolerance_window& window) {
    return value > window.target && outside(value, window);
}
