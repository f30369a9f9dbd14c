#include "nearest_pairs.h"

#include "combination_table.h"

#include <cstdint>

namespace {

// No resistor at all: the empty position with itself, 0 ohm in series and open in parallel.
bool is_no_resistor(int index) {
    const std::int32_t r1 = res_get_r1_tenths(index);
    return r1 == res_get_r2_tenths(index) && (r1 == 0 || r1 == PARALLEL_EMPTY_POSITION_TENTHS);
}

} // namespace

nearest_runs nearest_pairs_outside(const tolerance_window& window, int window_begin) {
    const int count = res_current_set_count();
    nearest_runs runs = {{0, 0}, {count, count}};

    int last = window_begin - 1;
    while (last >= 0 && is_no_resistor(last))
        last--;
    if (last >= 0) {
        int first = last;
        while (first > 0 && res_get_current(first - 1) == res_get_current(last) && !is_no_resistor(first - 1))
            first--;
        runs.below = {first, last + 1};
    }

    int first = window_begin;
    while (first < count && (!above(res_get_current(first), window) || is_no_resistor(first)))
        first++;
    if (first < count) {
        int end = first + 1;
        while (end < count && res_get_current(end) == res_get_current(first) && !is_no_resistor(end))
            end++;
        runs.above = {first, end};
    }
    return runs;
}
