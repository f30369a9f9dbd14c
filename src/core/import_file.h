// The import of target values from a text file: one target a line, with an optional label word.
#pragma once

#include "search_progress.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

const std::size_t IMPORT_LABEL_MAX = 10; // bytes, cut between characters
const std::size_t SKIPPED_LINES_SHOWN = 10;

enum class import_line {
    target,  // a target and its label
    blank,   // nothing but blanks: neither a target nor a skipped line
    skipped, // no target, or one that is not whole milliohms from 0.001 to 100M ohms
};

// Reads one import line (without its line end) as Target Value reads its text, except that the
// first word may also be wholly a number ("1e3", "+1200") naming whole milliohms; the next word
// (after a lone unit of ohms) is its label, cut at IMPORT_LABEL_MAX bytes.
import_line scan_import_line(const std::string& line, std::int64_t& milliohms, std::string& label);

// What an import read: the targets looked up and the lines skipped, the first few by number.
struct import_summary {
    std::size_t targets = 0;
    std::size_t skipped = 0;
    std::vector<std::size_t> first_skipped; // at most SKIPPED_LINES_SHOWN line numbers
};

// Receives each target read, in milliohms, in file order.
typedef void (*target_sink)(std::int64_t milliohms, const char* label, void* context);

// Reads an import file line by line, each line whole, and counts what it read into summary.
// Returns 0, or the errno value of a failed read (the targets read before it have been handed on).
// A watcher, if given, is asked before each target is handed on (and every few thousand lines
// without one), with the share of the file read when its size is known (else 0); once it asks to
// stop, reading ends and nothing more is handed on.
int read_import_file(std::FILE* file, target_sink sink, void* context, import_summary& summary,
                     search_progress* progress = nullptr);

// "Import: 12 targets, 3 lines skipped: 2, 7, 9", or "Import: 12 targets" when none was skipped.
std::string import_summary_line(const import_summary& summary);
