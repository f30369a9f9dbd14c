/*
 * Builds the lines a saved log should hold by running the engine and report writers inside the
 * test process, and strips a real log down to the lines comparable with them. The report functions
 * first put the requested set in force, then let a writer pass its lines one by one to a
 * collecting callback. That set is state shared by the whole process, so each call replaces the
 * one before, and parts must be held before a report asks for their code. On the log side the
 * banner is checked and removed, its start-up time by layout only.
 */
#include "expected_log.h"

#include "combination_table.h"
#include "lookup_report.h"
#include "network4_report.h"
#include "network_report.h"
#include "parts_file.h"
#include "query_text.h"
#include "target_value.h"
#include "version.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The context is the vector the caller passed beside this function; each line is copied into it,
// in the order written.
void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

} // namespace

// The counts are n * (n + 1) / 2 over the set's positions, the empty one included: 121 for E24
// gives 7381, and 571 for the union gives 163306. The double blanks belong to the text and are
// compared too.
const std::vector<std::string> E24_SELECTED = {"Setting to E24  Values...", "...7381 combinations."};
const std::vector<std::string> UNION_SELECTED = {"Setting to E96 and E24  Values...",
                                                 "...163306 combinations."};

// The empty fourth entry stands where the time line is, which lines_after_banner blanks before it
// compares.
const std::vector<std::string> BANNER_WITHOUT_TIME = {"-----------------------------------",
                                                      "Resistor Combination Values Program",
                                                      std::string("Version ") + VERSION_TEXT,
                                                      "",
                                                      "GPL Version 2.0",
                                                      "-----------------------------------"};
const char SAVE_LINE[] = "Log file save name:";

std::vector<std::string> expected_report(int eseries_code, bool series, const std::string& target_text,
                                         double tolerance, double voltage) {
    // The set comes first, as the combinations are built from the set in force, and the connection
    // must match the one given to the query.
    res_create_set(eseries_code);
    res_create_current_combos(series ? 1 : 0);
    std::vector<std::string> lines;
    // A target as the program reads it; any other text as the cases give it, its leading integer.
    typed_target target;
    // Text such as 4k7 is read with its label; text that is refused falls through to
    // query_from_text, so this function still returns a report for it.
    if (read_target_text(target_text.c_str(), LABEL_MAX, &target, nullptr))
        write_lookup_report(*res_table(),
                            lookup_query(target.milliohms, target.label, written_decimal(tolerance),
                                         written_decimal(voltage), series),
                            collect, &lines);
    else
        write_lookup_report(*res_table(), query_from_text(target_text.c_str(), tolerance, voltage, series),
                            collect, &lines);
    return lines;
}

std::vector<std::string> expected_network_report(int eseries_code, bool series,
                                                 const std::string& target_text, double tolerance,
                                                 double voltage) {
    res_create_set(eseries_code);
    const std::vector<std::int64_t> members = res_set_members();
    std::vector<std::string> lines;
    // The search works from the members themselves, so no table of combinations is built here; the
    // connection travels in the query alone.
    write_network_report(members.data(), static_cast<int>(members.size()),
                         query_from_text(target_text.c_str(), tolerance, voltage, series),
                         DEFAULT_RESULT_LIMIT, collect, &lines);
    return lines;
}

std::vector<std::string> expected_network4_report(int eseries_code, bool series,
                                                  const std::string& target_text, double tolerance,
                                                  double voltage) {
    res_create_set(eseries_code);
    const std::vector<std::int64_t> members = res_set_members();
    std::vector<std::string> lines;
    write_network4_report(members.data(), static_cast<int>(members.size()),
                          query_from_text(target_text.c_str(), tolerance, voltage, series),
                          DEFAULT_RESULT_LIMIT, collect, &lines);
    return lines;
}

bool hold_parts_file(const std::string& path) {
    std::vector<std::int64_t> milliohms;
    std::string error;
    // A refused file stops at the first operand, so nothing is held and the parts held earlier
    // stay. The error text is dropped: callers learn only that it failed.
    return read_parts_file(path.c_str(), milliohms, error) &&
           res_hold_parts(milliohms.data(), static_cast<int>(milliohms.size())) == 0;
}

std::vector<std::string> start_up_report(const std::string& target_text) {
    return expected_report(SERIES_E24, true, target_text, 1, 3.3);
}

bool is_time_line(const std::string& line) {
    // Built once, on the first call. The day may be padded with a blank, as in " 7", and the
    // seconds may reach 60 for a leap second.
    static const std::regex time("Time: (Mon|Tue|Wed|Thu|Fri|Sat|Sun) "
                                 "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                 "[ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}");
    return std::regex_match(line, time);
}

std::vector<std::string> lines_after_banner(const saved_log& log) {
    std::vector<std::string> lines = log.lines();
    // At least seven lines are needed for the banner and the save line, or the iterators below
    // would run past the end. Exactly seven gives an empty result.
    if (lines.size() < BANNER_LINES + 1) {
        ADD_FAILURE() << "the saved log is shorter than the banner and the save line:\n" << log.bytes;
        return {};
    }
    std::vector<std::string> banner(lines.begin(), lines.begin() + BANNER_LINES);
    EXPECT_TRUE(is_time_line(banner[BANNER_TIME_LINE])) << banner[BANNER_TIME_LINE];
    // The time differs from run to run, so once its layout is checked it is blanked to let the
    // whole banner be compared at once.
    banner[BANNER_TIME_LINE].clear();
    EXPECT_EQ(banner, BANNER_WITHOUT_TIME);
    // EXPECT, because a function that returns a value cannot use ASSERT; after a mismatch the
    // lines are still returned for the caller's own comparison.
    EXPECT_EQ(lines.back(), SAVE_LINE);
    return std::vector<std::string>(lines.begin() + BANNER_LINES, lines.end() - 1);
}

std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    // Parts keep their order and an empty one adds nothing, so a case can list its expected output
    // step by step.
    for (const std::vector<std::string>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
