// The result line of a pair report, in fixed columns, and the fields it shares with the other
// reports: members, the combined value and the error, each written exactly.
#pragma once

#include "exact_value.h"
#include "pair_search.h"

const int LINE_BUFFER_SIZE = 120;

// "%7s   %7s   %8.1f   err=%6.2f%%  %6.2fmW %6.2fmW": the two members (in columns of member_width),
// the combined value (with combined_decimals(target)), the error against the target in percent and
// the power in each member in milliwatts. A line that would not fit is cut at the end of the buffer.
void format_pair_line(char (&line)[LINE_BUFFER_SIZE], const pair_result& pair, milliohms target,
                      int member_width);

// Copies text into a line, cut at the end of the buffer.
void copy_line(char (&line)[LINE_BUFFER_SIZE], const char* text);

const int MEMBER_TEXT_SIZE = 24;

// A member as reports show it: whole ohms without a decimal ("101"), anything else with the
// decimals it has ("10.2", "0.102"). Unpadded: reports give it its column. Targets are shown so too.
void format_member(char (&text)[MEMBER_TEXT_SIZE], milliohms member);

// A report's member columns are this wide, or as wide as the widest member text of the report.
const int MEMBER_WIDTH = 7;
int member_text_length(milliohms member);

// A member's text right-aligned in width columns. Returns the end of what was written.
char* put_member_column(char* p, milliohms member, int width);

// The decimals a report gives the combined values of a target: one from 10 ohms up, three below
// 10 ohms, four below 1 ohm. A target of 0 or below, which no reader gives, keeps one.
int combined_decimals(milliohms target);

// The combined value in ohms with the given decimals, and the error (value - target) / target in
// percent with two, each the exact value rounded once; an error against a target of 0 is inf.
// Each writes at most EXACT_TEXT_MAX characters beyond width.
char* put_combined_ohms(char* p, const exact_value& value, int decimals, int width);
char* put_error_percent(char* p, const exact_value& value, milliohms target, int width);

// A power or another figure kept in double, as "%<width>.2f" writes it; nan without a sign, as the
// C library writes some not-a-numbers as -nan. Writes at most POWER_TEXT_MAX characters beyond width.
const int POWER_TEXT_MAX = 400;
char* put_power(char* p, double milliwatts, int width);
