/*
 * Turns the state of a running job into a line of text and a bar fraction from 0 to 1.
 * run_progress_shown picks the wording by stage and passes the fewest-values stage to
 * fewest_progress_shown, which takes plain counts. read_fewest_progress gets two such counts out
 * of a text line.
 */
#include "progress_text.h"

#include "best_report.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

const char FEWEST_PROGRESS_WORD[] = "progress ";

const struct {
    int resistors;
    const char* name;
} LOOKUP_NAMES[] = {
    {BEST_RESISTOR_COUNT, "Best"},
    {2, "Two resistors"},
    {3, "Three resistors"},
    {4, "Four resistors"},
};

// With 0.0 as the first argument of max, a NaN fraction also comes out as 0.
double clamped(double fraction) { return std::min(1.0, std::max(0.0, fraction)); }

std::string percent_text(const char* name, double fraction) {
    char text[64];
    // The cast cuts instead of rounding, so 0.996 shows 99 %, not 100 %.
    std::snprintf(text, sizeof text, "%s: %d %%", name, static_cast<int>(clamped(fraction) * 100));
    return text;
}

// Digits up to a blank or the end; false unless there is at least one and they fit.
bool read_count(const char*& at, const char* end, long* count) {
    const std::from_chars_result read = std::from_chars(at, end, *count);
    // from_chars accepts a minus sign, so signs are refused here; at moves only on success.
    if (read.ec != std::errc() || read.ptr == at || *at == '-' || *at == '+')
        return false;
    at = read.ptr;
    return true;
}

} // namespace

progress_shown run_progress_shown(const run_progress& now) {
    switch (now.what) {
    case run_progress::stage::importing: {
        const std::string done = std::to_string(now.targets_done);
        if (now.targets_total <= 0)
            return {"Importing: " + done + " targets", 0};
        // The current target counts by its own fraction: 3 done of 10 and the next half way gives
        // 0.35.
        const double fraction = (static_cast<double>(now.targets_done) + clamped(now.fraction)) /
                                static_cast<double>(now.targets_total);
        return {"Importing: " + done + " of " + std::to_string(now.targets_total) + " targets",
                clamped(fraction)};
    }
    case run_progress::stage::divider:
        return {percent_text("Divider", now.fraction), clamped(now.fraction)};
    case run_progress::stage::fewest:
        return fewest_progress_shown(now.values_found, now.values_bound);
    case run_progress::stage::lookup:
        break;
    }
    // Stays as the name when the resistor count is not in LOOKUP_NAMES.
    const char* name = "Lookup";
    for (const auto& lookup : LOOKUP_NAMES)
        if (lookup.resistors == now.resistors)
            name = lookup.name;
    return {percent_text(name, now.fraction), clamped(now.fraction)};
}

bool read_fewest_progress(const std::string& line, long* found, long* needed) {
    const std::string word = FEWEST_PROGRESS_WORD;
    if (line.compare(0, word.size(), word) != 0)
        return false;
    const char* at = line.data() + word.size();
    const char* const end = line.data() + line.size();
    long values = 0, bound = 0;
    // Exactly one blank between the counts and nothing after them: "progress 8 6" gives 8 and 6,
    // while a trailing blank is refused. The outputs are written only once the whole line has
    // parsed.
    if (!read_count(at, end, &values) || at == end || *at++ != ' ' || !read_count(at, end, &bound) ||
        at != end)
        return false;
    *found = values;
    *needed = bound;
    return true;
}

progress_shown fewest_progress_shown(long found, long needed) {
    const std::string text =
        "Fewest values: " + std::to_string(found) + " found, at least " + std::to_string(needed) + " needed";
    // The bar fills as the bound rises to meet the answer.
    const double fraction = found > 0 ? static_cast<double>(needed) / static_cast<double>(found) : 0;
    // 8 found with at least 6 needed fills 0.75; none found gives 0 without dividing.
    return {text, clamped(fraction)};
}
