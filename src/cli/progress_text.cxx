/*
 * Words one progress line from a snapshot of the run: a count of targets while importing,
 * otherwise a percentage after the name of the search.
 */
#include "progress_text.h"

#include "request.h"

#include <cmath>

std::string progress_text(const run_progress& now) {
    if (now.what == run_progress::stage::importing) {
        // A pipe's targets are not counted ahead.
        const std::string total = now.targets_total > 0 ? "/" + std::to_string(now.targets_total) : "";
        return "importing " + std::to_string(now.targets_done) + total + " targets";
    }
    // Rounding down keeps 100% for a finished search: a fraction of 0.999 reads 99%.
    const std::string percent = std::to_string(static_cast<int>(std::floor(now.fraction * 100))) + "%";
    if (now.what == run_progress::stage::divider)
        return "divider " + percent;
    if (now.resistors == static_cast<int>(resistor_count::best))
        return "best " + percent;
    return std::to_string(now.resistors) + " resistors " + percent;
}
