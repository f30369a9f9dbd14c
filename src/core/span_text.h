// The decades of a series as the user writes them: LOWER-UPPER, two resistance words ("0.1-10M",
// "R1-10M", "100R-100k", "1k-1M"). The command line, the window's settings and the web page read and
// write a span through these two functions alone.
#pragma once

#include "preferred_values.h"

#include <string>
#include <vector>

// What a span may be, as a refusal says it after the text: lower 0.1, 1, 10, 100 or 1k ohms, upper
// 100k, 1M or 10M.
extern const char SPAN_RULE[];

// Reads LOWER-UPPER: each word is a resistance written as a target is (0.1, 0,1, .1, 0R1, R1, 1R0,
// 100R, 1000, 1k, 1M0, 100000, 0.1M), and must name one of the powers of ten allowed. On failure,
// *error holds SPAN_RULE and span is left as it was.
bool read_span(const std::string& text, value_span* span, std::string* error);

// The span in its shortest words: "10-1M" for the default, "0.1-10M".
std::string span_text(value_span span);

// Every span a series may cover, by lower end then upper: 0.1-100k, 0.1-1M, ..., 1k-10M.
std::vector<value_span> offered_spans();
