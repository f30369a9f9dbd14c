// The import of target values from a text file: one target a line, with an optional label word.
#pragma once

#include <cstddef>
#include <cstdio>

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
