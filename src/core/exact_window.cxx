#include "exact_window.h"

#include "exact_decimal.h"

namespace {

using u128 = unsigned __int128;

std::uint64_t key_of_floor(const wide_uint& floor, bool inexact) {
    if (bit_length(floor) > 62)
        return UINT64_MAX;
    return low_64(floor) * 2 + inexact;
}

std::uint64_t key_of_floor(u128 floor, bool inexact) {
    if (floor >> 62 != 0)
        return UINT64_MAX;
    return static_cast<std::uint64_t>(floor) * 2 + inexact;
}

u128 difference(u128 a, u128 b) { return a > b ? a - b : b - a; }

// The edges' keys from the target and q, the half-width in key units rounded down (inexact when
// that dropped a fraction): in wide integers, or in 128 bits where everything fits them.
template <typename Unsigned>
void set_keys_around(exact_window& window, const Unsigned& target_units, const Unsigned& q, bool inexact) {
    if (window.target >= 0) {
        window.high_key = key_of_floor(target_units + q, inexact);
        const bool low_below_zero = q > target_units || (q == target_units && inexact);
        window.low_key =
            low_below_zero
                ? 0
                : key_of_floor(difference(difference(target_units, q), Unsigned(inexact)), inexact);
        return;
    }
    window.low_key = 0;
    window.high_key = q < target_units ? 0 : key_of_floor(difference(q, target_units), inexact);
}

void set_edge_keys(exact_window& window) {
    const std::uint64_t magnitude =
        static_cast<std::uint64_t>(window.target < 0 ? -window.target : window.target);
    // The common tolerances (a few digits, a power of ten up to 10^19) give a half-width and a scale
    // of 64 bits: the division is then one of the machine's, a lookup's window at a fraction of the
    // cost.
    if (fits_64(window.half_width) && fits_64(window.scale)) {
        const u128 half_width_units = u128{low_64(window.half_width)} << ORDER_KEY_FRACTION_BITS;
        const std::uint64_t scale = low_64(window.scale);
        set_keys_around(window, u128{magnitude} << ORDER_KEY_FRACTION_BITS, half_width_units / scale,
                        half_width_units % scale != 0);
        return;
    }
    wide_uint q, rest;
    divide(shifted_left(window.half_width, ORDER_KEY_FRACTION_BITS), window.scale, q, rest);
    set_keys_around(window, shifted_left(wide_uint(magnitude), ORDER_KEY_FRACTION_BITS), q, !is_zero(rest));
}

bool outside(const exact_value& value, const exact_window& window) {
    return distance_numerator(value, window.target) * window.scale > window.half_width * value.denominator;
}

int side_of_target(const exact_value& value, milliohms target) {
    if (target < 0)
        return 1;
    return compare(value.numerator, wide_uint(static_cast<std::uint64_t>(target)) * value.denominator);
}

} // namespace

bool admits_nothing(const typed_decimal& tolerance_percent) {
    return tolerance_percent.not_a_number ||
           (tolerance_percent.negative && (tolerance_percent.digits != 0 || tolerance_percent.infinite));
}

exact_window make_exact_window(milliohms target, const typed_decimal& tolerance) {
    exact_window window = {target, false, false, wide_uint(1), wide_uint(), 0, 0};
    if (admits_nothing(tolerance)) {
        window.admits_nothing = true;
        return window;
    }
    // Around a target of 0 every window has no width: an infinite tolerance takes 0 alone too.
    if (target == 0) {
        set_edge_keys(window);
        return window;
    }
    if (tolerance.infinite) {
        window.unbounded = true;
        window.high_key = UINT64_MAX;
        return window;
    }
    // tolerance / 100 = digits * 10^(exponent - 2)
    const int power = tolerance.exponent - 2;
    const std::uint64_t magnitude = static_cast<std::uint64_t>(target < 0 ? -target : target);
    const int SCALE_POWER_MAX = 19; // 10^19 is the largest power of ten in 64 bits
    if (power <= 0 && -power <= SCALE_POWER_MAX && tolerance.digits <= UINT64_MAX / magnitude) {
        // The tolerances people type, a few digits and no finer than 10^-17 %: in 64 bits.
        std::uint64_t scale = 1;
        for (int i = 0; i < -power; i++)
            scale *= 10;
        window.half_width = wide_uint(magnitude * tolerance.digits);
        window.scale = wide_uint(scale);
    } else {
        window.half_width =
            times_power_of_ten(wide_uint(magnitude) * wide_uint(tolerance.digits), power > 0 ? power : 0);
        window.scale = times_power_of_ten(wide_uint(1), power < 0 ? -power : 0);
    }
    set_edge_keys(window);
    return window;
}

bool below_window(const exact_value& value, const exact_window& window) {
    if (window.admits_nothing || window.unbounded)
        return false;
    return side_of_target(value, window.target) < 0 && outside(value, window);
}

bool above_window(const exact_value& value, const exact_window& window) {
    if (window.admits_nothing)
        return true;
    if (window.unbounded)
        return false;
    return side_of_target(value, window.target) > 0 && outside(value, window);
}
