#include "lookup_report.h"

#include "combination_table.h"
#include "nearest_pairs.h"
#include "nothing_within.h"
#include "result_line.h"
#include "target_text.h"
#include "tolerance_window.h"

#include <cstdint>
#include <cstdio>

namespace {

// The trailing %s takes what a report adds after the voltage (nothing, for pairs).
const char SERIES_HEADER[] = "SERIES %11s %8.0f    +/-  %4.2f%%  Vapp= %4.2f Volts%s";
const char PARALLEL_HEADER[] = "PARALLEL %11s %8.0f  +/-  %4.2f%%  Vapp= %4.2f Volts%s";

float power_in(std::int32_t tenths, double voltage, float combined, bool series) {
    const long double resistor = tenths / 10.0L;
    if (series) {
        const float current = static_cast<float>(voltage / static_cast<long double>(combined));
        return static_cast<float>(static_cast<long double>(current) * current * resistor * 1000);
    }
    // An open position dissipates nothing.
    if (tenths == PARALLEL_EMPTY_POSITION_TENTHS)
        return 0;
    return static_cast<float>(static_cast<long double>(voltage) * voltage / resistor * 1000);
}

// The empty position paired with itself: in a parallel table, no resistor at all.
bool is_open_circuit(std::int32_t r1_tenths, std::int32_t r2_tenths) {
    return r1_tenths == PARALLEL_EMPTY_POSITION_TENTHS && r2_tenths == PARALLEL_EMPTY_POSITION_TENTHS;
}

// Returns whether a line was written.
bool write_result_line(int index, int target, double voltage, bool series, line_sink sink, void* context) {
    const std::int32_t r1 = res_get_r1_tenths(index);
    const std::int32_t r2 = res_get_r2_tenths(index);
    if (is_open_circuit(r1, r2))
        return false;
    const float combined = res_get_current(index);
    const float error = static_cast<float>((static_cast<long double>(combined) - target) / target * 100);
    char line[LINE_BUFFER_SIZE];
    format_result_line_tenths(line, r1, r2, combined, unsigned_nan(error),
                              unsigned_nan(power_in(r1, voltage, combined, series)),
                              unsigned_nan(power_in(r2, voltage, combined, series)));
    sink(line, context);
    return true;
}

// First index of the sorted table that is not below the window.
int first_not_below(const tolerance_window& window) {
    int low = 0;
    int high = res_current_set_count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (below(res_get_current(middle), window))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

void format_lookup_header(char (&line)[LINE_BUFFER_SIZE], bool series, const char* label, int target,
                          double tolerance_percent, double voltage, const char* trailer) {
    const float shown_tolerance = static_cast<float>(tolerance_percent);
    std::snprintf(line, sizeof line, series ? SERIES_HEADER : PARALLEL_HEADER, label,
                  static_cast<double>(target), static_cast<double>(shown_tolerance), voltage, trailer);
}

void write_lookup_report(const char* target_text, double tolerance_percent, double voltage, bool series,
                         line_sink sink, void* context) {
    char label[LABEL_MAX + 1];
    scan_label(target_text, label, LABEL_MAX);
    const int target = scan_target(target_text);

    char line[LINE_BUFFER_SIZE];
    format_lookup_header(line, series, label, target, tolerance_percent, voltage, "");
    sink(line, context);

    // A negative or not-a-number tolerance admits nothing.
    if (!(tolerance_percent >= 0))
        return;
    const tolerance_window window = make_tolerance_window(target, tolerance_percent);
    const int count = res_current_set_count();
    const int begin = first_not_below(window);
    bool listed = false;
    for (int i = begin; i < count && !above(res_get_current(i), window); i++)
        listed |= write_result_line(i, target, voltage, series, sink, context);
    if (listed)
        return;
    sink(NO_COMBINATION_WITHIN_TOLERANCE, context);
    const nearest_runs nearest = nearest_pairs_outside(window, begin);
    for (const table_run& run : {nearest.below, nearest.above})
        for (int i = run.first; i < run.end; i++)
            write_result_line(i, target, voltage, series, sink, context);
}
