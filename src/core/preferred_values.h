// The preferred-value E-series of IEC 60063 that the program offers, one decade each.
#pragma once

#include "exact_decimal.h"

// E-series codes: the number of values a decade, or 9624 for the union of E24 and E96.
const int SERIES_E6 = 6;
const int SERIES_E12 = 12;
const int SERIES_E24 = 24;
const int SERIES_E24_E96 = 9624;
const int SERIES_E48 = 48;
const int SERIES_E96 = 96;
const int SERIES_E192 = 192;

// One decade of an E-series, 1.0 up to below 10, ascending. Every value has at most three
// significant digits: it is a whole number of hundredths.
struct preferred_decade {
    const double* values;
    int count;
};

// The decades an E-series covers, chosen by the user: the members m with 10^lower_power <= m <
// 10^upper_power ohms. Lower 0.1, 1, 10, 100 or 1000 ohms; upper 100k, 1M or 10M.
struct value_span {
    int lower_power;
    int upper_power;
};
const value_span DEFAULT_SPAN = {1, 6};
inline bool operator==(value_span a, value_span b) {
    return a.lower_power == b.lower_power && a.upper_power == b.upper_power;
}
inline bool operator!=(value_span a, value_span b) { return !(a == b); }

// A value of a decade exactly, in hundredths: 1.02 is 102.
int hundredths(double decade_value);

// The decade of an E-series code; count is 0 for a code that is not served.
preferred_decade decade_of_eseries(int code);

// The code of an E-series by its name ("E6", "E12", "E24", "E24+E96", "E48", "E96", "E192"; case is not
// significant), or 0.
int eseries_code_by_name(const char* name);

// The name of an E-series code ("E24", "E24+E96"), or "" for a code that is not served.
const char* eseries_name(int code);

// The tolerance a lookup starts with when the E-series is chosen: what its parts are made to.
typed_decimal default_tolerance_percent(int code);
