// The result line of a pair report, in fixed columns.
#pragma once

#include <cstdint>

const int LINE_BUFFER_SIZE = 120;

// Formats one result line: the two members, the combined value, the error in percent and the
// power in each member in milliwatts.
void format_result_line(char (&line)[LINE_BUFFER_SIZE], int r1, int r2, float combined, float error,
                        float power1, float power2);

// The same line with the members given exactly, in tenths of an ohm: a whole member shows as above,
// any other with its tenth in the same 7-character column ("   10.2").
void format_result_line_tenths(char (&line)[LINE_BUFFER_SIZE], std::int32_t r1_tenths, std::int32_t r2_tenths,
                               float combined, float error, float power1, float power2);

const int MEMBER_TEXT_SIZE = 24;

// A member of a set as reports show it, from its value in tenths of an ohm: whole ohms without a
// decimal ("101"), anything else with one ("10.2"). Unpadded: reports give it its column.
void format_member(char (&text)[MEMBER_TEXT_SIZE], long tenths);

// The C library writes some not-a-numbers as -nan; a missing value has no sign.
float unsigned_nan(float value);
