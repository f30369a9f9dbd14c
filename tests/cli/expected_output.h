// What rescombo-cli should write, worked out in process by the core's own report writers: the
// lines the window writes into its log for the same lookups and divider queries.
#pragma once

#include "closest_first.h"
#include "divider_search.h"

#include <string>
#include <vector>

struct lookup_settings {
    int eseries_code;
    bool series;
    double tolerance;
    double voltage;
    int resistors = 2;
    int limit = DEFAULT_RESULT_LIMIT; // for networks of three and four
    std::string parts_file = "";      // its values as the set, in place of eseries_code
};

// The start-up settings of the window: E24, series, 1 %, 3.3 V.
extern const lookup_settings WINDOW_START_UP;

// The reports of the target texts, in order, each line ended by LF.
std::string expected_text(const lookup_settings& settings, const std::vector<std::string>& target_texts);

// The reports of the targets of an import file, read as File / Import reads it.
std::string expected_import_text(const lookup_settings& settings, const std::string& path);

enum class divider_output { text, csv };

// The divider's report, or its CSV header and rows, over a series or a parts file's values.
std::string expected_divider(const divider_query& query, int eseries_code, const std::string& parts_file,
                             int limit, divider_output output);
