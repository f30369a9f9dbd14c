/*
 * Turns a lookup's target and tolerance into an exact window and reads the matching stretch out of
 * a table sorted by combined value. A binary search finds where the window starts, a forward walk
 * ends at the first entry above it, and each entry taken is worked out into a result with powers.
 * When the window holds no pair, the same starting point serves to look outwards for the closest
 * values on both sides.
 */
#include "pair_search.h"

#include "combination_table.h"
#include "exact_window.h"
#include "progress_checks.h"

namespace {

// A pair within the window is found and its powers worked out in well under a microsecond.
const unsigned PAIRS_PER_CHECK = 4096;

// The integer key decides nearly at once; only an entry whose key equals the window's edge key
// needs the exact comparison. This holds as long as keys never fall while values rise.
bool below_at(const combination_table& table, int index, const exact_window& window) {
    const std::uint64_t key = table.order_key(index);
    return key < window.low_key || (key == window.low_key && below_window(table.value(index), window));
}

bool above_at(const combination_table& table, int index, const exact_window& window) {
    const std::uint64_t key = table.order_key(index);
    return key > window.high_key || (key == window.high_key && above_window(table.value(index), window));
}

// Needs the entries below the window to form a prefix of the table. With entries 0 to 2 of 5
// below, middle goes 2, 4, 3 and the result is 3; if all are below, it is the table's size.
int first_not_below(const combination_table& table, const exact_window& window) {
    int low = 0;
    int high = table.size();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (below_at(table, middle, window))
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

// No resistor at all: the empty position with itself, 0 ohm in series and open in parallel.
bool is_no_resistor(const combination_table& table, int index) {
    return table.r1_entry_of(index) == 0 && table.r2_entry_of(index) == 0;
}

bool same_value(const combination_table& table, int a, int b) {
    return table.order_key(a) == table.order_key(b) && compare(table.value(a), table.value(b)) == 0;
}

// Callers skip the empty position paired with itself first, since in series its 0 ohm would divide
// the voltage here.
pair_result pair_at(const combination_table& table, int index, const lookup_query& query) {
    const milliohms r1 = table.r1_milliohms(index);
    const milliohms r2 = table.r2_milliohms(index);
    const bool empty_position = table.r2_entry_of(index) == 0;
    const exact_value value = table.value(index);
    const double current = query.series ? query.volts / nearest_ohms(value) : 0;
    return {r1,
            r2,
            empty_position,
            value,
            power_mw(r1, false, current, query.volts, query.series),
            power_mw(r2, empty_position, current, query.volts, query.series)};
}

} // namespace

bool find_pairs(const combination_table& table, const lookup_query& query, std::vector<pair_result>& pairs,
                search_progress* progress) {
    pairs.clear();
    const exact_window window = make_exact_window(query.target, query.tolerance_percent);
    const int count = table.size();
    progress_checks checks(progress, PAIRS_PER_CHECK);
    for (int i = first_not_below(table, window); i < count && !above_at(table, i, window); i++) {
        if (checks.due() && !checks.carry_on(static_cast<double>(i) / count))
            return false;
        if (!is_no_resistor(table, i))
            pairs.push_back(pair_at(table, i, query));
    }
    return checks.carry_on(1);
}

bool pairs_within_at_most(const combination_table& table, const lookup_query& query, int limit) {
    const exact_window window = make_exact_window(query.target, query.tolerance_percent);
    // The entry limit places after the window's start: with a start of 10 and a limit of 3,
    // entries 10 to 12 may lie within, so 13 must be above the window or past the end.
    const int beyond = first_not_below(table, window) + limit;
    return beyond >= table.size() || above_at(table, beyond, window);
}

void find_nearest_pairs(const combination_table& table, const lookup_query& query,
                        std::vector<pair_result>& pairs) {
    pairs.clear();
    const exact_window window = make_exact_window(query.target, query.tolerance_percent);
    const int count = table.size();
    const int window_begin = first_not_below(table, window);

    int last = window_begin - 1;
    while (last >= 0 && is_no_resistor(table, last))
        last--;
    if (last >= 0) {
        int first = last;
        while (first > 0 && !is_no_resistor(table, first - 1) && same_value(table, first - 1, last))
            first--;
        for (int i = first; i <= last; i++)
            pairs.push_back(pair_at(table, i, query));
    }

    // Steps over whatever the window holds, and over the empty position with itself. If nothing is
    // left, first equals count and the upper side adds no pair.
    int first = window_begin;
    while (first < count && (!above_at(table, first, window) || is_no_resistor(table, first)))
        first++;
    for (int i = first; i < count && !is_no_resistor(table, i) && same_value(table, i, first); i++)
        pairs.push_back(pair_at(table, i, query));
}
