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
    if (tenths % 10 != 0)
        return target_check::not_whole_ohms;
    if (tenths < TARGET_OHMS_MIN * 10 || tenths > TARGET_OHMS_MAX * 10)
        return target_check::out_of_range;
    ohms = static_cast<long>(tenths / 10);
    return target_check::ok;
}

std::string target_text_of(long ohms) { return std::to_string(ohms); }
