// Sets of members in tenths of an ohm, five decades from 10 ohms, written out or made by the rule
// of the three-digit series, independently of the program's own tables: the divider's tests and
// benchmarks take their members from here.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// One decade in hundredths (100 is 1.00), spread over five decades: 1.00 -> 10 ohms -> 100 tenths.
inline std::vector<std::int32_t> five_decades(const std::vector<int>& decade) {
    std::vector<std::int32_t> tenths;
    for (std::int32_t scale = 1; scale <= 10000; scale *= 10)
        for (int hundredths : decade)
            tenths.push_back(hundredths * scale);
    return tenths;
}

// A three-digit series by its rule: 10^(i/N) to three significant digits, rounded half up; E192
// has 9.20 where the rule gives 9.19.
inline std::vector<int> three_digit_decade(int n) {
    std::vector<int> decade;
    for (int i = 0; i < n; i++) {
        int hundredths = static_cast<int>(std::floor(std::pow(10.0, 2 + static_cast<double>(i) / n) + 0.5));
        if (n == 192 && hundredths == 919)
            hundredths = 920;
        decade.push_back(hundredths);
    }
    return decade;
}

// Members as the program takes them, in milliohms, and back in tenths.
inline std::vector<std::int64_t> in_milliohms(const std::vector<std::int32_t>& tenths) {
    const std::int64_t MILLIOHMS_A_TENTH = 100;
    std::vector<std::int64_t> milliohms;
    for (std::int32_t t : tenths)
        milliohms.push_back(t * MILLIOHMS_A_TENTH);
    return milliohms;
}
inline std::vector<std::int32_t> in_tenths(const std::vector<std::int64_t>& milliohms) {
    const std::int64_t MILLIOHMS_A_TENTH = 100;
    std::vector<std::int32_t> tenths;
    for (std::int64_t m : milliohms)
        tenths.push_back(static_cast<std::int32_t>(m / MILLIOHMS_A_TENTH));
    return tenths;
}

inline std::vector<std::int32_t> member_list(const std::string& name) {
    if (name == "E12")
        return five_decades({100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820});
    if (name == "E24")
        return five_decades({100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                             330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910});
    if (name == "E96")
        return five_decades(three_digit_decade(96));
    if (name == "E192")
        return five_decades(three_digit_decade(192));
    return {};
}
