#include "exact_decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void shortest_decimal(double value, std::uint64_t& digits, int& exponent) {
    const int MAX_PRECISION = 17; // always reads back
    char text[40];
    for (int precision = 1;; precision++) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, value);
        if (precision == MAX_PRECISION || std::strtod(text, nullptr) == value) {
            const char* p = text;
            digits = 0;
            for (; *p && *p != 'e'; p++)
                if (*p >= '0' && *p <= '9')
                    digits = digits * 10 + (*p - '0');
            exponent = std::atoi(p + 1) - (precision - 1);
            return;
        }
    }
}

typed_decimal decimal_as_typed(double value) {
    // An import looks up every target with the same tolerance, and the shortest decimal takes up
    // to seventeen rounds of printing and reading: the last one is kept.
    static double last_value = 0;
    static typed_decimal last = {false, false, false, 0, 0};
    if (std::memcmp(&value, &last_value, sizeof value) == 0)
        return last;
    typed_decimal typed = {std::signbit(value), std::isinf(value), std::isnan(value), 0, 0};
    if (std::isfinite(value) && value != 0)
        shortest_decimal(std::fabs(value), typed.digits, typed.exponent);
    last_value = value;
    last = typed;
    return typed;
}
