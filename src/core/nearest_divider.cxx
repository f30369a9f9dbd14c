#include "nearest_divider.h"

#include "wide_integer.h"

#include <cmath>

namespace {

// On one side of Vout a pair's distance |out - Vout| follows its ratio R2 / (R1 + R2) alone: below
// Vout the larger ratio is closer, above it the smaller. Ratios of members compare exactly in 128
// bits, crosswise.
struct side_best {
    bool found = false;
    divider_pair pair = {};
    std::int64_t total = 0;

    bool beaten_by(bool below, std::int64_t r1, std::int64_t r2, std::int64_t s) const {
        if (!found)
            return true;
        const unsigned __int128 mine =
            static_cast<unsigned __int128>(pair.r2) * static_cast<std::uint64_t>(s);
        const unsigned __int128 theirs =
            static_cast<unsigned __int128>(r2) * static_cast<std::uint64_t>(total);
        if (mine != theirs)
            return below ? theirs > mine : theirs < mine;
        return s != total ? s < total : r1 < pair.r1;
    }
};

} // namespace

std::vector<divider_pair> nearest_divider_pairs(const divider_query& query, const std::int64_t* milliohms,
                                                int count) {
    const divider_scale scale = scale_of(query);
    // The side of most pairs is clear from Vout / Vin in double; the close ones are multiplied out.
    const double ratio = approximate(scale.b) / approximate(scale.a);
    const double CLEAR_MARGIN = 1e-12;
    const std::int64_t total_min = query.total_min;
    const std::int64_t total_max = query.total_max;
    side_best below, above;
    for (int i = 0; i < count; i++)
        for (int j = 0; j < count; j++) {
            const std::int64_t r1 = milliohms[i], r2 = milliohms[j];
            const std::int64_t s = r1 + r2;
            if (s < total_min || s > total_max)
                continue;
            const double out = static_cast<double>(r2) / static_cast<double>(s);
            int side = out < ratio * (1 - CLEAR_MARGIN) ? -1 : out > ratio * (1 + CLEAR_MARGIN) ? 1 : 0;
            if (side == 0)
                side = compare(scale.a * wide_uint(static_cast<std::uint64_t>(r2)),
                               scale.b * wide_uint(static_cast<std::uint64_t>(s)));
            if (side == 0)
                continue;
            side_best& best = side < 0 ? below : above;
            if (best.beaten_by(side < 0, r1, r2, s)) {
                best.found = true;
                best.pair = {r1, r2, false};
                best.total = s;
            }
        }
    std::vector<divider_pair> nearest;
    for (const side_best* side : {&below, &above})
        if (side->found)
            nearest.push_back(side->pair);
    return nearest;
}
