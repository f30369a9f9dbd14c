/*
 * Finds candidates in two steps: a range in doubles, slightly wider than the window, picks the
 * stretch of the sorted values worth walking, then each combination reached there is built as an
 * exact fraction and tested against the exact window. The doubles only save work, so their
 * rounding must never drop a combination that the exact test would keep.
 */
#include "fewest_candidates.h"

#include "exact_window.h"
#include "number_text.h"

#include <algorithm>

namespace {

// Rough bounds in milliohms, wider than the window, to find where to test exactly.
struct rough_range {
    // Negative once the tolerance passes about 100 %; the searches then start at the first value.
    double low;
    double high;
};

// Widens the half-width by 0.1 % and 1 milliohm: a target of 1000 at 5 % gives 948.95 to 1051.05.
// Needs a positive target, or low and high would swap.
rough_range rough_range_of(milliohms target_milliohms, double tolerance_percent) {
    const double target = static_cast<double>(target_milliohms);
    const double half_width = target * tolerance_percent / 100;
    return {target - half_width * 1.001 - 1, target + half_width * 1.001 + 1};
}

} // namespace

exact_value value_of(const combination_candidate& candidate) {
    const exact_value a = exact_member(candidate.r1);
    switch (candidate.form) {
    case combination_form::series:
        return in_series(a, exact_member(candidate.r2));
    case combination_form::parallel:
        return in_parallel(a, exact_member(candidate.r2));
    case combination_form::single:
        break;
    }
    return a;
}

// Strict: two values equally far from the target, one on each side, are not closer either way.
bool closer_to(milliohms target, const exact_value& a, const exact_value& b) {
    return compare_distance(a, b, target) < 0;
}

std::vector<combination_candidate> candidates_within(milliohms target, const typed_decimal& tolerance_percent,
                                                     const std::vector<milliohms>& values,
                                                     allowed_connections allowed) {
    std::vector<combination_candidate> found;
    if (target <= 0 || admits_nothing(tolerance_percent))
        return found;
    // The engine's own window, so that a candidate is exactly what a lookup would list.
    const exact_window window = make_exact_window(target, tolerance_percent);
    const rough_range range = rough_range_of(target, decimal_double(tolerance_percent));
    const auto keep_if_within = [&](combination_candidate candidate) {
        if (within_window(value_of(candidate), window))
            found.push_back(candidate);
    };
    // Binary search, so values must be ascending.
    const auto first_from = [&](double low) {
        return std::lower_bound(values.begin(), values.end(), low, [](milliohms value, double bound) {
            return static_cast<double>(value) < bound;
        });
    };

    for (auto a = first_from(range.low); a != values.end() && *a <= range.high; ++a)
        keep_if_within({combination_form::single, *a, 0});
    // Keeping r2 <= r1 meets each pair once and lets a value pair with itself.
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
                const double value = static_cast<double>(*a) * static_cast<double>(*b) /
                                     (static_cast<double>(*a) + static_cast<double>(*b));
                // With r1 fixed the value grows with r2, so no later r2 can come back into range;
                // one still below low just moves on.
                if (value > range.high)
                    break;
                if (value >= range.low)
                    keep_if_within({combination_form::parallel, *a, *b});
            }
        }
    }
    return found;
}
