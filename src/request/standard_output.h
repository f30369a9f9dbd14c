// Standard output of rescombo-cli: lines through a large buffer, so that millions of report
// lines cost few writes. A reader that has gone away (a closed pipe, as under `| head`) ends
// the program at once, quietly, with status 0; any other failed write ends it with a message
// and status 1.
#pragma once

#include <cstddef>

const char PROGRAM_NAME[] = "rescombo-cli";

// Call once, before the first line.
void prepare_standard_output();

// Writes length bytes of text.
void write_output(const char* text, std::size_t length);

// Writes length bytes of text followed by LF.
void write_output_line(const char* text, std::size_t length);

// Writes everything still buffered.
void flush_standard_output();
