#include "result_line.h"

#include "fixed_digits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

const char RESULT_LINE[] = "%7s   %7s   %8.1f   err=%6.2f%%  %6.2fmW %6.2fmW";
const int MEMBER_WIDTH = 7;

// A batch import writes over a million result lines, and the C library's general number
// formatting took most of its time. Numbers of the size a report shows are written here digit by
// digit, to the same text; anything else is left to the C library.

// Writes value as "%<width>i" does.
char* put_int(char* p, int value, int width) {
    const std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    return put_units(p, magnitude, 0, value < 0, width);
}

// Below this magnitude a value is written here; it keeps every line far inside the line buffer.
const float FIXED_POINT_LIMIT = 1e12f;

// Writes value as "%<width>.<decimals>f" does (decimals 1 or 2), or returns null for a value that
// is not finite or not below FIXED_POINT_LIMIT. A float's 24-bit significand times 10 or 100 is
// exact in a double, so rounding that product to a whole number in the current rounding mode
// (ties to even by default) rounds just as the C library rounds the exact decimal expansion; a
// negative value that rounds to zero keeps its sign, as there.
char* put_fixed(char* p, float value, int width, int decimals) {
    if (!(std::fabs(value) < FIXED_POINT_LIMIT))
        return nullptr;
    const double scaled = static_cast<double>(value) * (decimals == 1 ? 10 : 100);
    const std::uint64_t units = static_cast<std::uint64_t>(std::fabs(std::nearbyint(scaled)));
    return put_units(p, units, decimals, std::signbit(value), width);
}

} // namespace

void format_member(char (&text)[MEMBER_TEXT_SIZE], long tenths) {
    if (tenths % 10 == 0)
        std::snprintf(text, sizeof text, "%ld", tenths / 10);
    else
        std::snprintf(text, sizeof text, "%ld.%ld", tenths / 10,
                      tenths % 10 < 0 ? -(tenths % 10) : tenths % 10);
}

float unsigned_nan(float value) { return std::isnan(value) ? std::fabs(value) : value; }

namespace {

// Writes the line from the members' texts; they have at most MEMBER_TEXT_SIZE - 1 characters.
void format_line(char (&line)[LINE_BUFFER_SIZE], const char* r1, const char* r2, float combined, float error,
                 float power1, float power2) {
    char* p = line;
    for (std::size_t pad = std::strlen(r1); pad < MEMBER_WIDTH; pad++)
        *p++ = ' ';
    p = put_text(put_text(p, r1), "   ");
    for (std::size_t pad = std::strlen(r2); pad < MEMBER_WIDTH; pad++)
        *p++ = ' ';
    p = put_fixed(put_text(put_text(p, r2), "   "), combined, 8, 1);
    if (p)
        p = put_fixed(put_text(p, "   err="), error, 6, 2);
    if (p)
        p = put_fixed(put_text(p, "%  "), power1, 6, 2);
    if (p)
        p = put_fixed(put_text(p, "mW "), power2, 6, 2);
    if (p) {
        *put_text(p, "mW") = '\0';
        return;
    }
    std::snprintf(line, sizeof line, RESULT_LINE, r1, r2, combined, error, power1, power2);
}

void whole_member(char (&text)[MEMBER_TEXT_SIZE], int ohms) { *put_int(text, ohms, 0) = '\0'; }

void exact_member(char (&text)[MEMBER_TEXT_SIZE], std::int32_t tenths) {
    if (tenths % 10 == 0)
        whole_member(text, tenths / 10);
    else
        format_member(text, tenths);
}

} // namespace

void format_result_line(char (&line)[LINE_BUFFER_SIZE], int r1, int r2, float combined, float error,
                        float power1, float power2) {
    char r1_text[MEMBER_TEXT_SIZE];
    char r2_text[MEMBER_TEXT_SIZE];
    whole_member(r1_text, r1);
    whole_member(r2_text, r2);
    format_line(line, r1_text, r2_text, combined, error, power1, power2);
}

void format_result_line_tenths(char (&line)[LINE_BUFFER_SIZE], std::int32_t r1_tenths, std::int32_t r2_tenths,
                               float combined, float error, float power1, float power2) {
    char r1_text[MEMBER_TEXT_SIZE];
    char r2_text[MEMBER_TEXT_SIZE];
    exact_member(r1_text, r1_tenths);
    exact_member(r2_text, r2_tenths);
    format_line(line, r1_text, r2_text, combined, error, power1, power2);
}
