// A decimal as the user typed it, digits / 10^scale, read from its text and not from a double, so
// that tests can judge the program's exact windows exactly: 0.7 means seven tenths, not the binary
// fraction next to it.
#pragma once

#include <string>

struct decimal {
    long long digits;
    int scale;
};

// Reads digits with at most one point ("0.7", "15", "3.3").
inline decimal parse_decimal(const std::string& text) {
    decimal d = {0, 0};
    bool after_point = false;
    for (char c : text) {
        if (c == '.') {
            after_point = true;
            continue;
        }
        d.digits = d.digits * 10 + (c - '0');
        d.scale += after_point;
    }
    return d;
}
