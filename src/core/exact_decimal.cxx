#include "exact_decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

wide times(wide a, std::uint64_t b) {
    const std::uint64_t MASK = 0xffffffffu;
    const std::uint64_t a0 = a.low & MASK, a1 = a.low >> 32, b0 = b & MASK, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & MASK) + (p10 & MASK);
    const std::uint64_t carry = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    if (a.high != 0 && b > UINT64_MAX / a.high)
        return WIDE_SATURATED;
    const std::uint64_t high = a.high * b;
    if (high > UINT64_MAX - carry)
        return WIDE_SATURATED;
    return {high + carry, (middle << 32) | (p00 & MASK)};
}

wide times_power_of_ten(wide value, int power) {
    for (int i = 0; i < power && (value.high != 0 || value.low != 0); i++) {
        value = times(value, 10);
        if (!(WIDE_SATURATED > value))
            break;
    }
    return value;
}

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
    typed_decimal typed = {std::signbit(value), std::isinf(value), std::isnan(value), 0, 0};
    if (std::isfinite(value) && value != 0)
        shortest_decimal(std::fabs(value), typed.digits, typed.exponent);
    return typed;
}
