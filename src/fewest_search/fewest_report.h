// The fewest-values report: its header, the values, whether they are proven fewest, and a line (or
// a CSV row) per target with the combination it uses.
#pragma once

#include "fewest_candidates.h"

#include <cstdint>
#include <string>
#include <vector>

struct fewest_report_target {
    std::string label; // a file's label word, or a board's references
    milliohms target;
    bool reachable;
    combination_candidate shown; // when reachable
};

struct fewest_report {
    std::string set_name; // "E24", "E24+E96", a parts file's name
    typed_decimal tolerance_percent;
    allowed_connections allowed;
    std::vector<std::int64_t> chosen_milliohms; // ascending
    bool held_given;                            // whether held values were given at all
    bool proven;
    int seconds;      // the time limit
    int values_bound; // at least this many values are needed
    int value_cost;   // 0: fewest values first
    long cost_bound;  // with a value cost: no answer costs less
    std::vector<fewest_report_target> targets;
};

// The report's lines, without line ends. A label longer than LABEL_SHOWN_MAX characters is cut,
// with an ellipsis; the label column is as wide as the longest label, 10 at least.
const std::size_t LABEL_SHOWN_MAX = 15;
std::vector<std::string> fewest_report_lines(const fewest_report& report);

extern const char FEWEST_CSV_HEADER[];

// One CSV row a target, without line ends, after FEWEST_CSV_HEADER.
std::vector<std::string> fewest_csv_rows(const fewest_report& report);
