#include "preferred_values.h"

namespace {

// IEC 60063 E24: one decade, 1.0 to 9.1.
const double base_24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                          3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};

// The union of IEC 60063 E24 and E96: one decade, each value once.
const double base_96a24[] = {
    1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.20, 1.21, 1.24, 1.27, 1.30, 1.33, 1.37, 1.40, 1.43,
    1.47, 1.50, 1.54, 1.58, 1.60, 1.62, 1.65, 1.69, 1.74, 1.78, 1.80, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05,
    2.10, 2.15, 2.20, 2.21, 2.26, 2.32, 2.37, 2.40, 2.43, 2.49, 2.55, 2.61, 2.67, 2.70, 2.74, 2.80, 2.87,
    2.94, 3.00, 3.01, 3.09, 3.16, 3.24, 3.30, 3.32, 3.40, 3.48, 3.57, 3.60, 3.65, 3.74, 3.83, 3.90, 3.92,
    4.02, 4.12, 4.22, 4.30, 4.32, 4.42, 4.53, 4.64, 4.70, 4.75, 4.87, 4.99, 5.10, 5.11, 5.23, 5.36, 5.49,
    5.60, 5.62, 5.76, 5.90, 6.04, 6.19, 6.20, 6.34, 6.49, 6.65, 6.80, 6.81, 6.98, 7.15, 7.32, 7.50, 7.68,
    7.87, 8.06, 8.20, 8.25, 8.45, 8.66, 8.87, 9.09, 9.10, 9.31, 9.53, 9.76};

struct series_entry {
    int code;
    const char* name;
    preferred_decade decade;
    double default_tolerance_percent;
};

const series_entry SERIES[] = {
    {SERIES_E24, "E24", {base_24, sizeof base_24 / sizeof base_24[0]}, 1},
    {SERIES_E24_E96, "E24+E96", {base_96a24, sizeof base_96a24 / sizeof base_96a24[0]}, 0.1},
};

const series_entry* find_series(int code) {
    for (const series_entry& series : SERIES)
        if (series.code == code)
            return &series;
    return nullptr;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_name(const char* a, const char* b) {
    for (; *a && *b; a++, b++)
        if (upper(*a) != upper(*b))
            return false;
    return *a == *b;
}

} // namespace

preferred_decade decade_of_series(int code) {
    const series_entry* series = find_series(code);
    return series ? series->decade : preferred_decade{nullptr, 0};
}

int series_code_by_name(const char* name) {
    for (const series_entry& series : SERIES)
        if (same_name(series.name, name))
            return series.code;
    return 0;
}

const char* series_name(int code) {
    const series_entry* series = find_series(code);
    return series ? series->name : "";
}

double default_tolerance_percent(int code) {
    const series_entry* series = find_series(code);
    return series ? series->default_tolerance_percent : 0;
}
