// The report of one lookup over the combination table in force.
#pragma once

#include "result_line.h"

#include <cstddef>

const std::size_t LABEL_MAX = 100;

// Receives each line of a report.
typedef void (*line_sink)(const char* line, void* context);

// The first line of a report: the connection, the label, the target, the tolerance as the field
// shows it and the applied voltage, followed by trailer.
void format_lookup_header(char (&line)[LINE_BUFFER_SIZE], bool series, const char* label, int target,
                          double tolerance_percent, double voltage, const char* trailer);

// Writes the report of one lookup over the combination table in force: a header and one line
// for each combination whose combined value lies within tolerance_percent of the target. The
// empty position paired with itself in a parallel table is an open circuit and never listed.
void write_lookup_report(const char* target_text, double tolerance_percent, double voltage, bool series,
                         line_sink sink, void* context);
