#include "nearest_divider.h"

#include "exact_decimal.h"
#include "wide_integer.h"

#include <algorithm>
#include <cmath>

namespace {

// A pair's output against Vout as whole numbers: with Vin = a * 10^e and Vout = b * 10^e, the
// output lies below Vout when a r2 < b s (s = r1 + r2), and |out - Vout| is 10^e |a r2 - b s| / s.
struct side_best {
    bool found = false;
    divider_pair pair = {};
    wide_uint distance; // |a r2 - b s|
    std::int64_t total = 0;
    double approximate = 0; // |out - Vout| in double

    bool beaten_by(const wide_uint& d, std::int64_t s, std::int64_t r1) const {
        if (!found)
            return true;
        const int order = compare(d * wide_uint(static_cast<std::uint64_t>(total)),
                                  distance * wide_uint(static_cast<std::uint64_t>(s)));
        if (order != 0)
            return order < 0;
        return s != total ? s < total : r1 < pair.r1;
    }
};

// Whether a distance known in double within a hair of its value may still match or beat the best.
bool may_beat(const side_best& side, double approximate) {
    return !side.found || approximate <= side.approximate * (1 + 1e-9);
}

wide_uint digits_at(const typed_decimal& value, int exponent) {
    return times_power_of_ten(wide_uint(value.digits), value.exponent - exponent);
}

} // namespace

std::vector<divider_pair> nearest_divider_pairs(const divider_query& query, const std::int64_t* milliohms,
                                                int count) {
    const typed_decimal vin = decimal_as_typed(query.vin);
    const typed_decimal vout = decimal_as_typed(query.vout);
    const int common = std::min(vin.exponent, vout.exponent);
    const wide_uint a = digits_at(vin, common);
    const wide_uint b = digits_at(vout, common);
    const std::int64_t PER_OHM = 1000;
    const std::int64_t total_min = query.total_min * PER_OHM, total_max = query.total_max * PER_OHM;

    side_best below, above;
    for (int i = 0; i < count; i++)
        for (int j = 0; j < count; j++) {
            const std::int64_t r1 = milliohms[i], r2 = milliohms[j];
            const std::int64_t s = r1 + r2;
            if (s < total_min || s > total_max)
                continue;
            const double out = query.vin * static_cast<double>(r2) / static_cast<double>(s);
            const double approximate = std::fabs(out - query.vout);
            const bool maybe_below = out <= query.vout * (1 + 1e-9);
            const bool maybe_above = out >= query.vout * (1 - 1e-9);
            if (!(maybe_below && may_beat(below, approximate)) &&
                !(maybe_above && may_beat(above, approximate)))
                continue;
            const wide_uint up = a * wide_uint(static_cast<std::uint64_t>(r2));
            const wide_uint down = b * wide_uint(static_cast<std::uint64_t>(s));
            const int side = compare(up, down);
            if (side == 0)
                continue;
            side_best& best = side < 0 ? below : above;
            const wide_uint distance = difference(up, down);
            if (best.beaten_by(distance, s, r1)) {
                best.found = true;
                best.pair = {r1, r2, false};
                best.distance = distance;
                best.total = s;
                best.approximate = approximate;
            }
        }
    std::vector<divider_pair> nearest;
    for (const side_best* side : {&below, &above})
        if (side->found)
            nearest.push_back(side->pair);
    return nearest;
}
