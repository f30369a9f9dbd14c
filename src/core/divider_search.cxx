#include "divider_search.h"

#include "closest_first.h"
#include "exact_decimal.h"
#include "resistance_text.h"
#include "wide_integer.h"

#include <algorithm>
#include <cmath>

namespace {

typedef wide_uint number;

double approximate(const number& n) {
    double value = 0;
    for (int i = wide_uint::LIMBS - 1; i >= 0; i--)
        value = value * 4294967296.0 + n.limb[i];
    return value;
}

number power_of_ten(int power) { return times_power_of_ten(wide_uint(1), power); }

// The query as whole numbers. With Vin = A * 10^E and Vout = B * 10^E, and the tolerance
// tol = Q / P percent * 100 (so that tol / 100 = Q / P), a pair with total s = r1 + r2 is within
// when |A r2 - B s| * P <= B s Q, that is when
//     A P r2 <= B (P + Q) s   (the output not too high) and
//     B (P - Q) s <= A P r2   (not too low; always, when Q >= P).
// Its distance |out - Vout| is 10^E |A r2 - B s| / s.
struct exact_divider {
    number a;
    number b;
    number ap;
    number b_p_plus_q;
    number b_p_minus_q;
    double approximate_ap; // the same in double, to settle the clear cases quickly
    double approximate_b_p_plus_q;
    double approximate_b_p_minus_q;
    bool no_low_edge; // a tolerance of 100 % or more lets the output fall to 0
    bool unbounded;   // an infinite tolerance takes every pair
};

exact_divider make_exact(const divider_query& query) {
    exact_divider exact = {};
    std::uint64_t vin_digits, vout_digits, tolerance_digits;
    int vin_exponent, vout_exponent, tolerance_exponent;
    shortest_decimal(query.vin, vin_digits, vin_exponent);
    shortest_decimal(query.vout, vout_digits, vout_exponent);
    const int common = std::min(vin_exponent, vout_exponent);
    exact.a = wide_uint(vin_digits) * power_of_ten(vin_exponent - common);
    exact.b = wide_uint(vout_digits) * power_of_ten(vout_exponent - common);
    if (std::isinf(query.tolerance_percent)) {
        exact.unbounded = true;
        return exact;
    }
    shortest_decimal(query.tolerance_percent, tolerance_digits, tolerance_exponent);
    const number p = wide_uint(100) * power_of_ten(std::max(0, -tolerance_exponent));
    const number q = wide_uint(tolerance_digits) * power_of_ten(std::max(0, tolerance_exponent));
    exact.ap = exact.a * p;
    exact.b_p_plus_q = exact.b * (p + q);
    exact.no_low_edge = !(q < p);
    if (!exact.no_low_edge)
        exact.b_p_minus_q = exact.b * difference(p, q);
    exact.approximate_ap = approximate(exact.ap);
    exact.approximate_b_p_plus_q = approximate(exact.b_p_plus_q);
    exact.approximate_b_p_minus_q = approximate(exact.b_p_minus_q);
    return exact;
}

// Two products of positive numbers each known in double to a few units in the last place: whether
// the first is clearly below (-1) or above (1) the second, or too close to tell (0). Most
// comparisons are settled so, at a fraction of the cost of the exact products.
const double CLEAR_MARGIN = 1e-12;

int clearly(double left, double right) {
    if (left < right * (1 - CLEAR_MARGIN))
        return -1;
    if (left > right * (1 + CLEAR_MARGIN))
        return 1;
    return 0;
}

// Whether x * m lies below y * n, exactly.
bool product_below(const number& x, double approximate_x, std::uint64_t m, const number& y,
                   double approximate_y, std::uint64_t n) {
    const int clear = clearly(approximate_x * static_cast<double>(m), approximate_y * static_cast<double>(n));
    if (clear != 0)
        return clear < 0;
    return x * wide_uint(m) < y * wide_uint(n);
}

struct candidate {
    number distance;        // |A r2 - B s|, the distance times s / 10^E
    double approximate_key; // distance / s in double
    std::int64_t total;
    std::int64_t r1;
    std::int64_t r2;
};

// Ascending |out - Vout|, then total, then R1: distance / total compared crosswise.
struct closer {
    bool operator()(const candidate& x, const candidate& y) const {
        const int clear = clearly(x.approximate_key, y.approximate_key);
        if (clear != 0)
            return clear < 0;
        const number left = x.distance * wide_uint(static_cast<std::uint64_t>(y.total));
        const number right = y.distance * wide_uint(static_cast<std::uint64_t>(x.total));
        if (!(left == right))
            return left < right;
        if (x.total != y.total)
            return x.total < y.total;
        return x.r1 < y.r1;
    }
};

} // namespace

const char* read_divider_query(double vin, double vout, double tolerance_percent, const char* total_min,
                               const char* total_max, double part_tolerance_percent, divider_query& query) {
    if (!(std::isfinite(vin) && vout > 0 && vout < vin))
        return DIVIDER_BAD_VOUT;
    std::int64_t totals[2];
    const char* words[2] = {total_min, total_max};
    for (int i = 0; i < 2; i++) {
        const std::int64_t PER_OHM = 1000;
        std::int64_t milliohms;
        if (scan_resistance(words[i], milliohms) != resistance_scan::ok || milliohms % PER_OHM != 0 ||
            milliohms < DIVIDER_TOTAL_MIN_OHMS * PER_OHM || milliohms > DIVIDER_TOTAL_MAX_OHMS * PER_OHM)
            return DIVIDER_BAD_TOTALS;
        totals[i] = milliohms / PER_OHM;
    }
    if (totals[0] > totals[1])
        return DIVIDER_BAD_TOTALS;
    if (!(tolerance_percent >= 0 && part_tolerance_percent >= 0 && part_tolerance_percent < 100))
        return DIVIDER_BAD_TOLERANCE;
    query = {vin, vout, tolerance_percent, totals[0], totals[1], part_tolerance_percent};
    return nullptr;
}

divider_pairs find_divider_pairs(const divider_query& query, const std::int64_t* milliohms, int count,
                                 int limit) {
    const exact_divider exact = make_exact(query);
    const std::int64_t PER_OHM = 1000;
    const std::int64_t total_min = query.total_min * PER_OHM;
    const std::int64_t total_max = query.total_max * PER_OHM;
    closest_first<candidate, closer> found(limit, closer());
    const std::int64_t* end = milliohms + count;
    for (int j = 0; j < count; j++) {
        const std::int64_t r2 = milliohms[j];
        // For this R2 the output falls as R1 grows: the R1 that qualify form one run, between the
        // bounds of the total and the two edges of the tolerance, each found by binary search.
        const std::int64_t* first = std::lower_bound(milliohms, end, total_min - r2);
        const std::int64_t* last = std::upper_bound(first, end, total_max - r2);
        if (!exact.unbounded) {
            const std::uint64_t bottom = static_cast<std::uint64_t>(r2);
            first = std::partition_point(first, last, [&](std::int64_t r1) {
                return product_below(exact.b_p_plus_q, exact.approximate_b_p_plus_q,
                                     static_cast<std::uint64_t>(r1 + r2), exact.ap, exact.approximate_ap,
                                     bottom);
            });
            if (!exact.no_low_edge)
                last = std::partition_point(first, last, [&](std::int64_t r1) {
                    return !product_below(exact.ap, exact.approximate_ap, bottom, exact.b_p_minus_q,
                                          exact.approximate_b_p_minus_q, static_cast<std::uint64_t>(r1 + r2));
                });
        }
        const number ar2 = exact.a * wide_uint(static_cast<std::uint64_t>(r2));
        for (const std::int64_t* r1 = first; r1 < last; r1++) {
            const std::int64_t total = *r1 + r2;
            const number d = difference(ar2, exact.b * wide_uint(static_cast<std::uint64_t>(total)));
            found.offer({d, approximate(d) / static_cast<double>(total), total, *r1, r2});
        }
    }
    divider_pairs pairs;
    pairs.within = found.total();
    for (const candidate& c : found.take_in_order())
        pairs.closest.push_back({c.r1, c.r2, approximate(c.distance) == 0});
    return pairs;
}
