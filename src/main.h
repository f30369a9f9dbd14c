// Start-up banner and the import of target values from a text file.
#pragma once

#include <cstddef>
#include <cstdio>

class browser_log;

// Writes the six-line start-up banner.
void log_header(browser_log* log);

// Writes the banner's "Time: ..." line for the current local time.
void log_date(browser_log* log);

// ---- Import ----

const std::size_t IMPORT_LABEL_MAX = 10;
const float IMPORT_TARGET_LIMIT = 11000000.0f;
const int TARGET_TEXT_SIZE = 32;

// Reads the target of one import line into target_text ("<target> <label>"). Returns false for a
// line that gives no target: no leading decimal number, or one outside (0, 11000000).
bool scan_import_line(const char* line, char (&target_text)[TARGET_TEXT_SIZE]);

// Receives the Target Value text of each accepted line, in file order.
typedef void (*target_sink)(const char* target_text, void* context);

// Reads an import file line by line, each line whole. Returns 0, or -1 when reading failed
// (the targets read before the failure have been handed on).
int read_import_file(std::FILE* file, target_sink sink, void* context);

// Looks up every accepted line of the file at path, in file order; null means no file.
void fc_callback(const char* path);
