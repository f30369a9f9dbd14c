// What rescombo-cli should write, worked out in process by the core's own report writer: the
// lines the window writes into its log for the same lookups.
#pragma once

#include <string>
#include <vector>

struct lookup_settings {
    int series_code;
    bool series;
    double tolerance;
    double voltage;
};

// The start-up settings of the window: E24, series, 1 %, 3.3 V.
extern const lookup_settings WINDOW_START_UP;

// The reports of the target texts, in order, each line ended by LF.
std::string expected_text(const lookup_settings& settings, const std::vector<std::string>& target_texts);

// The reports of the targets of an import file, read as File / Import reads it.
std::string expected_import_text(const lookup_settings& settings, const std::string& path);
