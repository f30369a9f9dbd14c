// The line of text that long work's progress bar shows, and how far the bar is filled.
#pragma once

#include "run_watch.h"

#include <string>

struct progress_shown {
    std::string text;
    double fraction; // 0 to 1
};

// A run's progress in the window's words: "Importing: 1200 of 3000 targets" ("Importing: 1200
// targets" while the total is not known), "Four resistors: 37 %", "Divider: 37 %".
progress_shown run_progress_shown(const run_progress& now);

// The fewest-values program's progress line, "progress F N" and nothing else: the values of its
// best answer so far and the number proven needed. False for any other line, which is report.
bool read_fewest_progress(const std::string& line, long* found, long* needed);

// "Fewest values: 14 found, at least 11 needed".
progress_shown fewest_progress_shown(long found, long needed);
