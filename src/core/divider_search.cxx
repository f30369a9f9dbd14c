#include "divider_search.h"

#include "closest_first.h"
#include "progress_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

typedef wide_uint number;

const double UNKNOWN = std::numeric_limits<double>::quiet_NaN();

number wide_of(unsigned __int128 value) {
    number wide(static_cast<std::uint64_t>(value));
    wide.limb[2] = static_cast<std::uint32_t>(value >> 64);
    wide.limb[3] = static_cast<std::uint32_t>(value >> 96);
    return wide;
}

number power_of_ten(int power) { return times_power_of_ten(wide_uint(1), power); }

int digit_count(std::uint64_t digits) {
    int count = 1;
    for (; digits >= 10; digits /= 10)
        count++;
    return count;
}

// The query as whole numbers. With a and b from scale_of and the tolerance tol = Q / P * 100
// percent, a pair with total s = r1 + r2 is within when |a r2 - b s| * P <= b s Q: its output is
// too high when a r2 > b s and (a r2 - b s) P > b s Q, too low when b s > a r2 and
// (b s - a r2) P > b s Q (never, when Q >= P).
//
// Sizes: b < 10^19 and s < 2^40, so b s Q fits whenever P > 1 (then Q < 10^19), and |a r2 - b s|
// fits whenever a is below 2^200; a product that does not fit saturates and still compares above
// one that does. Only a Vout more than 46 decades below Vin together with a tolerance above
// 10^48 % can leave both sides saturated.
struct exact_divider {
    number a;
    number b;
    number p;
    number q;
    bool no_low_edge;
    // The edges in double, a P against b (P + Q) and b (P - Q), to settle the clear cases
    // quickly; UNKNOWN where a double cannot hold them.
    double approximate_ap;
    double approximate_b_p_plus_q;
    double approximate_b_p_minus_q;
    bool approximate_distances; // whether |a r2 - b s| is held closely in double
    bool small;                 // a and b fit 64 bits
};

// Above this a and its products with members leave the range of a double's margins below.
const int LARGEST_APPROXIMATE_BITS = 200;

double finite_or_unknown(double value) { return std::isfinite(value) ? value : UNKNOWN; }

exact_divider make_exact(const divider_query& query) {
    exact_divider exact = {};
    const divider_scale scale = scale_of(query);
    exact.a = scale.a;
    exact.b = scale.b;
    const typed_decimal& tolerance = query.tolerance_percent;
    // A tolerance below 10^-30 % takes only the pairs that give Vout exactly, as 0 does: b s Q / P
    // is then below 1 and |a r2 - b s| is a whole number. Cut there, P stays below 10^51.
    const int TINY_TOLERANCE_DIGITS = -30;
    if (tolerance.digits == 0 ||
        digit_count(tolerance.digits) + tolerance.exponent <= TINY_TOLERANCE_DIGITS) {
        exact.p = wide_uint(1);
        exact.q = wide_uint(0);
    } else {
        const int exponent = tolerance.exponent - 2; // tol / 100 = digits * 10^exponent
        exact.p = power_of_ten(std::max(0, -exponent));
        exact.q = times_power_of_ten(wide_uint(tolerance.digits), std::max(0, exponent));
    }
    exact.no_low_edge = !(exact.q < exact.p);
    exact.approximate_distances = bit_length(exact.a) <= LARGEST_APPROXIMATE_BITS;
    exact.small = fits_64(exact.a) && fits_64(exact.b);
    if (!exact.approximate_distances) {
        exact.approximate_ap = exact.approximate_b_p_plus_q = exact.approximate_b_p_minus_q = UNKNOWN;
        return exact;
    }
    const double p = approximate(exact.p), b = approximate(exact.b);
    exact.approximate_ap = finite_or_unknown(approximate(exact.a) * p);
    exact.approximate_b_p_plus_q =
        exact.q == WIDE_MAX ? UNKNOWN : finite_or_unknown(b * (p + approximate(exact.q)));
    exact.approximate_b_p_minus_q =
        exact.no_low_edge ? UNKNOWN : finite_or_unknown(b * approximate(difference(exact.p, exact.q)));
    return exact;
}

// Two products of positive numbers each known in double to a few units in the last place: whether
// the first is clearly below (-1) or above (1) the second, or too close to tell (0, also when
// either is unknown). Most comparisons are settled so, at a fraction of the cost of the exact
// products.
const double CLEAR_MARGIN = 1e-12;

// An R2 takes two binary searches and a wide product for each R1 that qualifies: a few microseconds
// when the tolerance is wide.
const unsigned BOTTOMS_PER_CHECK = 64;

int clearly(double left, double right) {
    if (left < right * (1 - CLEAR_MARGIN))
        return -1;
    if (left > right * (1 + CLEAR_MARGIN))
        return 1;
    return 0;
}

// Whether a pair's output lies beyond the tolerance on the side of Vout that above gives, with
// a r2 already multiplied out for its R2.
bool beyond_edge(const exact_divider& exact, bool above, const number& ar2, std::uint64_t r2,
                 std::uint64_t total) {
    const double s = static_cast<double>(total), bottom = static_cast<double>(r2);
    const int clear = above ? clearly(exact.approximate_b_p_plus_q * s, exact.approximate_ap * bottom)
                            : clearly(exact.approximate_ap * bottom, exact.approximate_b_p_minus_q * s);
    if (clear != 0)
        return clear < 0;
    const number bs = exact.b * wide_uint(total);
    if (above ? !(bs < ar2) : !(ar2 < bs))
        return false;
    return bs * exact.q < difference(ar2, bs) * exact.p;
}

struct candidate {
    number distance;        // |a r2 - b s|, the distance times s on the scale of a and b
    double approximate_key; // distance / s in double, or UNKNOWN
    std::int64_t total;
    std::int64_t r1;
    std::int64_t r2;
    int side; // -1, 0 or 1 as the output is below, on or above Vout
};

// Ascending |out - Vout|, then total, then R1. On one side of Vout the distance follows the ratio
// R2 / s alone; across Vout, distance / total compared crosswise (both sides hold pairs only when
// Vout / Vin is above 2^-40, which keeps a and these products small).
struct closer {
    bool operator()(const candidate& x, const candidate& y) const {
        const int clear = clearly(x.approximate_key, y.approximate_key);
        if (clear != 0)
            return clear < 0;
        if (x.side == y.side && x.side != 0) {
            const unsigned __int128 left =
                static_cast<unsigned __int128>(x.r2) * static_cast<std::uint64_t>(y.total);
            const unsigned __int128 right =
                static_cast<unsigned __int128>(y.r2) * static_cast<std::uint64_t>(x.total);
            if (left != right)
                return x.side > 0 ? left < right : left > right;
        } else {
            const int order = compare(x.distance * wide_uint(static_cast<std::uint64_t>(y.total)),
                                      y.distance * wide_uint(static_cast<std::uint64_t>(x.total)));
            if (order != 0)
                return order < 0;
        }
        if (x.total != y.total)
            return x.total < y.total;
        return x.r1 < y.r1;
    }
};

} // namespace

divider_scale scale_of(const divider_query& query) {
    const int common = std::min(query.vin.exponent, query.vout.exponent);
    return {times_power_of_ten(wide_uint(query.vin.digits), query.vin.exponent - common),
            times_power_of_ten(wide_uint(query.vout.digits), query.vout.exponent - common)};
}

divider_pairs find_divider_pairs(const divider_query& query, const std::int64_t* milliohms, int count,
                                 int limit, search_progress* progress) {
    const exact_divider exact = make_exact(query);
    progress_checks checks(progress, BOTTOMS_PER_CHECK);
    const std::int64_t total_min = query.total_min;
    const std::int64_t total_max = query.total_max;
    closest_first<candidate, closer> found(limit, closer());
    const std::int64_t* end = milliohms + count;
    for (int j = 0; j < count; j++) {
        if (checks.due() && !checks.carry_on(static_cast<double>(j) / count))
            break;
        const std::int64_t r2 = milliohms[j];
        const std::uint64_t bottom = static_cast<std::uint64_t>(r2);
        const number ar2 = exact.a * wide_uint(bottom);
        // For this R2 the output falls as R1 grows: the R1 that qualify form one run, between the
        // bounds of the total and the two edges of the tolerance, each found by binary search.
        const std::int64_t* first = std::lower_bound(milliohms, end, total_min - r2);
        const std::int64_t* last = std::upper_bound(first, end, total_max - r2);
        first = std::partition_point(first, last, [&](std::int64_t r1) {
            return beyond_edge(exact, true, ar2, bottom, static_cast<std::uint64_t>(r1 + r2));
        });
        if (!exact.no_low_edge)
            last = std::partition_point(first, last, [&](std::int64_t r1) {
                return !beyond_edge(exact, false, ar2, bottom, static_cast<std::uint64_t>(r1 + r2));
            });
        if (exact.small) {
            // Most queries: a and b within 64 bits, the products within 128, without wide numbers.
            const unsigned __int128 up = static_cast<unsigned __int128>(low_64(exact.a)) * bottom;
            for (const std::int64_t* r1 = first; r1 < last; r1++) {
                const std::int64_t total = *r1 + r2;
                const unsigned __int128 down =
                    static_cast<unsigned __int128>(low_64(exact.b)) * static_cast<std::uint64_t>(total);
                const unsigned __int128 d = up > down ? up - down : down - up;
                found.offer({wide_of(d), static_cast<double>(d) / static_cast<double>(total), total, *r1, r2,
                             up < down   ? -1
                             : up > down ? 1
                                         : 0});
            }
            continue;
        }
        for (const std::int64_t* r1 = first; r1 < last; r1++) {
            const std::int64_t total = *r1 + r2;
            const number bs = exact.b * wide_uint(static_cast<std::uint64_t>(total));
            const number d = difference(ar2, bs);
            found.offer({d,
                         exact.approximate_distances ? approximate(d) / static_cast<double>(total) : UNKNOWN,
                         total, *r1, r2, compare(ar2, bs)});
        }
    }
    divider_pairs pairs;
    pairs.stopped = !checks.carry_on(1);
    if (pairs.stopped)
        return pairs;
    pairs.within = found.total();
    for (const candidate& c : found.take_in_order())
        pairs.closest.push_back({c.r1, c.r2, c.side == 0});
    return pairs;
}
