// Standard output of rescombo-cli: lines held in a large buffer, so that millions of report lines
// cost few writes, and written out only where a report ends, so that a run stopped by Ctrl+C (or
// ended by a second one) leaves only whole reports. A reader that has gone away (a closed pipe, as
// under `| head`) ends the program at once, quietly, with status 0; any other failed write ends it
// with a message and status 1.
#pragma once

#include <cstddef>

const char PROGRAM_NAME[] = "rescombo-cli";

// Call once, before the first line.
void prepare_standard_output();

// Holds length bytes of text.
void write_output(const char* text, std::size_t length);

// Holds length bytes of text followed by LF.
void write_output_line(const char* text, std::size_t length);

// Whether enough is held that the end of a report writes it out.
bool report_output_due();

// A report has ended: what is held is written out once there is enough of it.
void report_output_ended();

// Writes everything still held.
void flush_standard_output();
