#include "option_rules.h"

#include "divider_search.h"
#include "resistance_text.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

std::string finite_number(const std::string& text, double& value) {
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (text.empty() || *end || !std::isfinite(read))
        return "is not a number";
    value = read;
    return "";
}

std::string number_at_least_0(const std::string& text, double& value) {
    double read = 0;
    const std::string rule = finite_number(text, read);
    if (!rule.empty())
        return rule;
    if (!(read >= 0))
        return "is below 0";
    value = read;
    return "";
}

std::string whole_count(const std::string& text, int& value) {
    const std::string rule = "is not a whole number from 0 to " + std::to_string(INT_MAX);
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return rule;
    const long long read = std::strtoll(text.c_str(), nullptr, 10);
    if (read > INT_MAX)
        return rule;
    value = static_cast<int>(read);
    return "";
}

std::string divider_total(const std::string& text, long long& ohms) {
    std::int64_t tenths = 0;
    switch (scan_resistance(text.c_str(), tenths)) {
    case resistance_scan::not_a_resistance:
        return "is not a resistance";
    case resistance_scan::finer_than_a_tenth:
        return "is not whole ohms";
    case resistance_scan::ok:
        break;
    }
    if (tenths % 10 != 0)
        return "is not whole ohms";
    if (tenths < DIVIDER_TOTAL_MIN_OHMS * 10)
        return "is below 1";
    if (tenths > DIVIDER_TOTAL_MAX_OHMS * 10)
        return "is above 100M";
    ohms = tenths / 10;
    return "";
}

std::string refusal(const std::string& option, const std::string& value, const std::string& rule) {
    return option + " " + (value.empty() ? "''" : value) + " " + rule;
}

std::string target_refusal(const std::string& word, target_check check) {
    switch (check) {
    case target_check::not_a_resistance:
        return "target '" + word + "' is not a resistance (write it as 4700, 4k7, 4.7k or 2M2)";
    case target_check::not_whole_ohms:
        return "target '" + word + "' is not a whole number of ohms";
    case target_check::out_of_range:
        return "target '" + word + "' is outside 1 to 10999999 ohms";
    case target_check::ok:
        break;
    }
    return "";
}
