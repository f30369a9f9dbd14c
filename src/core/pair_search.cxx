#include "pair_search.h"

#include "combination_table.h"
#include "exact_window.h"

namespace {

bool below_at(int index, const exact_window& window) {
    const std::uint64_t key = res_get_order_key(index);
    return key < window.low_key || (key == window.low_key && below_window(res_get_value(index), window));
}

bool above_at(int index, const exact_window& window) {
    const std::uint64_t key = res_get_order_key(index);
    return key > window.high_key || (key == window.high_key && above_window(res_get_value(index), window));
}

int first_not_below(const exact_window& window) {
    int low = 0;
    int high = res_current_set_count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (below_at(middle, window))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The power in a member in double from its exact value: in series the current through both
// members, I = V / c with c the double nearest the combined value; in parallel the voltage across
// each. The empty position dissipates nothing.
double power_mw(milliohms member, bool empty, double series_current, double voltage, bool series) {
    if (empty)
        return 0;
    const double resistor = static_cast<double>(member) / MILLIOHMS_PER_OHM;
    if (series)
        return series_current * series_current * resistor * 1000;
    return voltage * voltage / resistor * 1000;
}

} // namespace

void find_pairs(const lookup_query& query, std::vector<pair_result>& pairs) {
    pairs.clear();
    const exact_window window = make_exact_window(query.target * MILLIOHMS_PER_OHM, query.tolerance_percent);
    const int count = res_current_set_count();
    for (int i = first_not_below(window); i < count && !above_at(i, window); i++) {
        const milliohms r1 = res_get_r1_milliohms(i);
        const milliohms r2 = res_get_r2_milliohms(i);
        const bool empty_position = res_get_r2_entry(i) == 0;
        if (empty_position && res_get_r1_entry(i) == 0)
            continue;
        const exact_value value = res_get_value(i);
        const double current = query.series ? query.voltage / nearest_ohms(value) : 0;
        pairs.push_back({r1, r2, empty_position, value,
                         power_mw(r1, false, current, query.voltage, query.series),
                         power_mw(r2, empty_position, current, query.voltage, query.series)});
    }
}
