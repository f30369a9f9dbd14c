#include "nearest_networks3.h"

#include "exact_window.h"
#include "pair_tables.h"

#include <algorithm>
#include <cmath>

// For each R1 the other two members are a pair of a sorted pair table: walking down from the pair
// at the window's low edge (up from the high edge), the first network found outside the window
// may be passed only by one within a hair of it in doubles, so the walk soon stops.

namespace {

const double ESTIMATE_SHARE = 1e-9;
const double ESTIMATE_HAIR = 1e-6;

struct found_network {
    exact_value value;
    double estimate;
    network_form form;
    int r[3]; // member indexes in the form's order
};

bool nearer(const found_network& a, const found_network& b, bool below) {
    const int value = compare(a.value, b.value);
    if (value != 0)
        return below ? value > 0 : value < 0;
    if (a.form != b.form)
        return a.form < b.form;
    return std::lexicographical_compare(a.r, a.r + 3, b.r, b.r + 3);
}

class nearest_search {
public:
    nearest_search(const pair_tables& tables, milliohms target, double tolerance_percent)
        : tables(tables), target(target), window(make_exact_window(target, tolerance_percent)) {
        const double half_width = std::fabs(static_cast<double>(target)) * tolerance_percent / 100;
        const double low = static_cast<double>(target) - half_width;
        const double high = static_cast<double>(target) + half_width;
        low_inner = window.unbounded ? -INFINITY : low + margin(low);
        high_inner = window.unbounded ? INFINITY : high - margin(high);
    }

    void run(network_form form) {
        const bool outer_series = form == SERIES_OF_THREE || form == SERIES_WITH_PARALLEL_PAIR;
        const bool pair_series = form == SERIES_OF_THREE || form == PARALLEL_WITH_SERIES_PAIR;
        const pair_table& pairs = pair_series ? tables.in_series : tables.in_parallel;
        for (int i = 0; i < static_cast<int>(tables.milli.size()); i++) {
            const double r1 = tables.milli[i];
            for (std::size_t x = pairs.first_at_least(part_for(outer_series, r1, low_inner)); x > 0; x--) {
                const double estimate = join(outer_series, r1, pairs.values[x - 1]);
                if (below_found && estimate + margin(estimate) < below.estimate - margin(below.estimate))
                    break;
                offer(true, form, outer_series, pair_series, i, pairs, x - 1, estimate);
            }
            for (std::size_t x = pairs.first_at_least(part_for(outer_series, r1, high_inner));
                 x < pairs.values.size(); x++) {
                const double estimate = join(outer_series, r1, pairs.values[x]);
                if (above_found && estimate - margin(estimate) > above.estimate + margin(above.estimate))
                    break;
                offer(false, form, outer_series, pair_series, i, pairs, x, estimate);
            }
        }
    }

    std::vector<network> result() const {
        std::vector<network> nearest;
        if (below_found)
            nearest.push_back(network_of(below));
        if (above_found)
            nearest.push_back(network_of(above));
        return nearest;
    }

private:
    double margin(double value) const {
        return ESTIMATE_SHARE * (std::fabs(value) + std::fabs(static_cast<double>(target))) + ESTIMATE_HAIR;
    }

    void offer(bool below_side, network_form form, bool outer_series, bool pair_series, int i,
               const pair_table& pairs, std::size_t x, double estimate) {
        found_network n = {
            {},
            estimate,
            form,
            {i, static_cast<int>(pairs.members[x] >> 16), static_cast<int>(pairs.members[x] & 0xffff)}};
        n.value = join(
            outer_series, exact_member(tables.members[n.r[0]]),
            join(pair_series, exact_member(tables.members[n.r[1]]), exact_member(tables.members[n.r[2]])));
        if (!(below_side ? below_window(n.value, window) : above_window(n.value, window)))
            return;
        // The same network with its members in the form's order.
        if (form == SERIES_OF_THREE || form == PARALLEL_OF_THREE)
            std::sort(n.r, n.r + 3, [](int a, int b) { return a > b; });
        found_network& best = below_side ? below : above;
        bool& found = below_side ? below_found : above_found;
        if (!found || nearer(n, best, below_side)) {
            best = n;
            found = true;
        }
    }

    network network_of(const found_network& n) const {
        const milliohms r1 = tables.members[n.r[0]], r2 = tables.members[n.r[1]], r3 = tables.members[n.r[2]];
        return {n.form, r1, r2, r3, network_value(n.form, r1, r2, r3)};
    }

    const pair_tables& tables;
    const milliohms target;
    const exact_window window;
    double low_inner, high_inner; // the window's edges, a hair inside
    bool below_found = false, above_found = false;
    found_network below{}, above{};
};

} // namespace

std::vector<network> nearest_networks3(const std::int32_t* tenths, int count, bool series, int target,
                                       double tolerance_percent) {
    if (count <= 0 || !(tolerance_percent >= 0))
        return {};
    std::vector<milliohms> members;
    for (int m = 0; m < count; m++)
        members.push_back(tenths[m] * MILLIOHMS_PER_TENTH);
    nearest_search search(pair_tables_for(members.data(), count),
                          static_cast<milliohms>(target) * MILLIOHMS_PER_OHM, tolerance_percent);
    const network_form first = series ? SERIES_OF_THREE : PARALLEL_OF_THREE;
    search.run(first);
    search.run(static_cast<network_form>(first + 1));
    return search.result();
}
