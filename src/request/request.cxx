#include "request.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

double default_tolerance_percent_of(const request& r) {
    return r.parts ? PARTS_DEFAULT_TOLERANCE_PERCENT : default_tolerance_percent(r.eseries_code);
}

double nearest_double(const typed_decimal& value) {
    if (value.not_a_number)
        return std::numeric_limits<double>::quiet_NaN();
    double magnitude = value.infinite ? HUGE_VAL : 0;
    if (!value.infinite && value.digits != 0) {
        // strtod rounds once, correctly, where digits * 10^exponent in double would round twice.
        const std::string text = std::to_string(value.digits) + "e" + std::to_string(value.exponent);
        magnitude = std::strtod(text.c_str(), nullptr);
    }
    return value.negative ? -magnitude : magnitude;
}
