#include "fewest_candidates.h"

#include "exact_decimal.h"

#include <algorithm>

namespace {

struct window_decimal {
    std::uint64_t digits; // the tolerance in percent is digits * 10^exponent
    int exponent;
};

// |value / denominator - target| as a fraction over the same denominator.
std::uint64_t distance_numerator(const exact_value& value, long target_ohms) {
    const std::uint64_t target = static_cast<std::uint64_t>(target_ohms) * 10 * value.denominator;
    return value.numerator > target ? value.numerator - target : target - value.numerator;
}

// The one place that decides the window: |c - T| * 100 <= T * tolerance, c = n / d tenths and T in
// tenths, multiplied through by d and by the tolerance's power of ten.
bool within(const exact_value& value, long target_ohms, const window_decimal& tolerance) {
    const wide distance = times({0, distance_numerator(value, target_ohms)}, 100);
    const wide half_width =
        times(times({0, static_cast<std::uint64_t>(target_ohms) * 10}, value.denominator), tolerance.digits);
    if (tolerance.exponent >= 0)
        return !(distance > times_power_of_ten(half_width, tolerance.exponent));
    return !(times_power_of_ten(distance, -tolerance.exponent) > half_width);
}

// Rough bounds in tenths, wider than the window, to find where to test exactly.
struct rough_range {
    double low;
    double high;
};

rough_range rough_range_of(long target_ohms, double tolerance_percent) {
    const double target = target_ohms * 10.0;
    const double half_width = target * tolerance_percent / 100;
    return {target - half_width * 1.001 - 1, target + half_width * 1.001 + 1};
}

} // namespace

exact_value value_of(const combination_candidate& candidate) {
    const std::uint64_t a = static_cast<std::uint64_t>(candidate.r1_tenths);
    const std::uint64_t b = static_cast<std::uint64_t>(candidate.r2_tenths);
    switch (candidate.form) {
    case combination_form::series:
        return {a + b, 1};
    case combination_form::parallel:
        return {a * b, a + b};
    case combination_form::single:
        break;
    }
    return {a, 1};
}

bool closer_to(long target_ohms, const exact_value& a, const exact_value& b) {
    return times({0, distance_numerator(b, target_ohms)}, a.denominator) >
           times({0, distance_numerator(a, target_ohms)}, b.denominator);
}

std::vector<combination_candidate> candidates_within(long target_ohms, double tolerance_percent,
                                                     const std::vector<std::int32_t>& values,
                                                     allowed_connections allowed) {
    std::vector<combination_candidate> found;
    if (target_ohms <= 0 || !(tolerance_percent >= 0))
        return found;
    window_decimal tolerance;
    shortest_decimal(tolerance_percent, tolerance.digits, tolerance.exponent);
    const rough_range range = rough_range_of(target_ohms, tolerance_percent);
    const auto keep_if_within = [&](combination_candidate candidate) {
        if (within(value_of(candidate), target_ohms, tolerance))
            found.push_back(candidate);
    };
    const auto first_from = [&](double low) {
        return std::lower_bound(values.begin(), values.end(), low,
                                [](std::int32_t value, double bound) { return value < bound; });
    };

    for (auto a = first_from(range.low); a != values.end() && *a <= range.high; ++a)
        keep_if_within({combination_form::single, *a, 0});
    if (allowed.series) {
        // r1 >= r2, so r1 is at least half the value.
        for (auto a = first_from(range.low / 2); a != values.end() && *a <= range.high; ++a)
            for (auto b = first_from(range.low - *a); b != values.end() && *b <= *a && *a + *b <= range.high;
                 ++b)
                keep_if_within({combination_form::series, *a, *b});
    }
    if (allowed.parallel) {
        // r2 <= r1: r2 lies between the value and twice it; r1 = r2 * c / (r2 - c).
        for (auto a = first_from(range.low); a != values.end(); ++a) {
            for (auto b = first_from(range.low); b != values.end() && *b <= *a && *b <= 2 * range.high; ++b) {
                const double value = static_cast<double>(*a) * *b / (static_cast<double>(*a) + *b);
                if (value > range.high)
                    break;
                if (value >= range.low)
                    keep_if_within({combination_form::parallel, *a, *b});
            }
        }
    }
    return found;
}
