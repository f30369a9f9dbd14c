// Numbers written digit by digit into a report line, to the same text as the C library's printf:
// a report writes up to millions of lines, and printf's number formatting took most of the time.
#pragma once

#include <cstdint>

// Writes a number given as whole units of its last decimal (12.34 with 2 decimals is 1234) as
// "%<width>.<decimals>f" writes it: the point only when decimals is above 0, the sign when
// negative, blanks in front up to width. Returns the end of what was written.
char* put_units(char* p, std::uint64_t units, int decimals, bool negative, int width);

// Copies text without its closing zero. Returns the end of what was written.
char* put_text(char* p, const char* text);
