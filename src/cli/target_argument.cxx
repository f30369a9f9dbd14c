/*
 * Checks a target word by scanning it into tenths of an ohm and testing those as integers, so no
 * rounding can let a fraction through. The refusal texts match the outcomes of the check.
 */
#include "target_argument.h"

#include "resistance_text.h"

#include <cstdint>

target_check check_target_argument(const char* word, long& ohms) {
    std::int64_t tenths = 0;
    switch (scan_resistance(word, tenths)) {
    case resistance_scan::not_a_resistance:
        return target_check::not_a_resistance;
    case resistance_scan::finer_than_a_tenth:
        return target_check::not_whole_ohms;
    case resistance_scan::ok:
        break;
    }
    // 4k7 gives 47000 tenths and passes as 4700 ohms; 4R7 gives 47, which leaves 7 and is refused.
    if (tenths % 10 != 0)
        return target_check::not_whole_ohms;
    // The limits are scaled to tenths: 10 and 109999990 are the lowest and highest accepted.
    if (tenths < TARGET_OHMS_MIN * 10 || tenths > TARGET_OHMS_MAX * 10)
        return target_check::out_of_range;
    // ohms is set only here, so a refused word leaves the caller's value as it was.
    ohms = static_cast<long>(tenths / 10);
    return target_check::ok;
}

std::string target_text_of(long ohms) { return std::to_string(ohms); }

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
