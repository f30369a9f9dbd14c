#include "divider_report.h"

#include "closest_first.h"
#include "fixed_digits.h"
#include "nearest_divider.h"
#include "nothing_within.h"
#include "result_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const char DIVIDER_HEADER[] = "DIVIDER  Vin= %.3f V  Vout= %.3f V  +/-  %s%%  total %lld..%lld  parts +/- "
                              "%s%%  (R1 top, R2 bottom)";
const char DIVIDER_LINE[] = "%7s   %7s   %9.4f V   err=%s%%  %9.2f uA  %6.2fmW %6.2fmW   %.4f..%.4f V";
const char DIVIDER_CSV_ROW[] = "%.3f,%.3f,%s,%s,%s,%s,%.4f,%s,%.2f,%.2f,%.2f,%.4f,%.4f";

// Room for an error in percent written exactly, at its widest.
const int ERROR_TEXT_SIZE = EXACT_TEXT_MAX + 8;

// Vin and Vout as whole numbers over one power of ten, as typed, read once for a report: a pair's
// error, (a r2 - b s) / (b s) * 100 with s = r1 + r2, is then rounded once from its exact value, a
// value exactly halfway to the even digit as every other error.
struct divider_context {
    const divider_query& query;
    wide_uint a;
    wide_uint b;
};

divider_context context_of(const divider_query& query) {
    const typed_decimal vin = decimal_as_typed(query.vin);
    const typed_decimal vout = decimal_as_typed(query.vout);
    const int common = std::min(vin.exponent, vout.exponent);
    return {query, times_power_of_ten(wide_uint(vin.digits), vin.exponent - common),
            times_power_of_ten(wide_uint(vout.digits), vout.exponent - common)};
}

// Writes the pair's error in percent with two decimals in width columns.
void put_error(char (&text)[ERROR_TEXT_SIZE], const divider_context& context, divider_pair pair, int width) {
    const wide_uint s = wide_uint(static_cast<std::uint64_t>(pair.r1) + static_cast<std::uint64_t>(pair.r2));
    const wide_uint out = context.a * wide_uint(static_cast<std::uint64_t>(pair.r2));
    const wide_uint wanted = context.b * s;
    *put_exact(text, difference(out, wanted) * wide_uint(100), wanted, 2, out < wanted, width) = '\0';
}

// Room for every figure at its widest: a voltage typed far beyond the bench's has many digits,
// and the line is cut short rather than written past its end.
const int DIVIDER_LINE_SIZE = 256;

// A report's pair lines took most of a lookup's time in the C library's number formatting. The
// figures are printf-rounded doubles, written digit by digit to the same text; a figure put_double
// cannot write (not finite, or vast) leaves the line to the C library.

// Writes the pair line of DIVIDER_LINE with the members already formatted, or returns false.
bool put_pair_line(char (&line)[DIVIDER_LINE_SIZE], const char* r1, const char* r2, const divider_figures& f,
                   const char* error) {
    char* p = line;
    for (std::size_t pad = std::strlen(r1); pad < 7; pad++)
        *p++ = ' ';
    p = put_text(put_text(p, r1), "   ");
    for (std::size_t pad = std::strlen(r2); pad < 7; pad++)
        *p++ = ' ';
    p = put_double(put_text(put_text(p, r2), "   "), f.out, 4, 9);
    if (p)
        p = put_double(put_text(put_text(put_text(p, " V   err="), error), "%  "), f.current_ua, 2, 9);
    if (p)
        p = put_double(put_text(p, " uA  "), f.p1_mw, 2, 6);
    if (p)
        p = put_double(put_text(p, "mW "), f.p2_mw, 2, 6);
    if (p)
        p = put_double(put_text(p, "mW   "), f.out_min, 4, 0);
    if (p)
        p = put_double(put_text(p, ".."), f.out_max, 4, 0);
    if (!p)
        return false;
    *put_text(p, " V") = '\0';
    return true;
}

typedef void (*pair_writer)(const divider_context& divider, divider_pair pair, line_sink sink, void* context);

void write_pair_line(const divider_context& divider, divider_pair pair, line_sink sink, void* context) {
    char r1[MEMBER_TEXT_SIZE], r2[MEMBER_TEXT_SIZE];
    format_member(r1, pair.r1);
    format_member(r2, pair.r2);
    const divider_figures f = figures_of(divider.query, pair);
    char error[ERROR_TEXT_SIZE];
    put_error(error, divider, pair, 6);
    char line[DIVIDER_LINE_SIZE];
    if (!put_pair_line(line, r1, r2, f, error))
        std::snprintf(line, sizeof line, DIVIDER_LINE, r1, r2, f.out, error, f.current_ua, f.p1_mw, f.p2_mw,
                      f.out_min, f.out_max);
    sink(line, context);
}

void write_pair_row(const divider_context& divider, divider_pair pair, line_sink sink, void* context) {
    char r1[MEMBER_TEXT_SIZE], r2[MEMBER_TEXT_SIZE];
    format_member(r1, pair.r1);
    format_member(r2, pair.r2);
    const divider_query& query = divider.query;
    const divider_figures f = figures_of(query, pair);
    char error[ERROR_TEXT_SIZE];
    put_error(error, divider, pair, 0);
    char line[DIVIDER_LINE_SIZE];
    std::snprintf(line, sizeof line, DIVIDER_CSV_ROW, query.vin, query.vout,
                  shown_tolerance(decimal_as_typed(query.tolerance_percent), 0).c_str(),
                  shown_tolerance(decimal_as_typed(query.part_tolerance_percent), 0).c_str(), r1, r2, f.out,
                  error, f.current_ua, f.p1_mw, f.p2_mw, f.out_min, f.out_max);
    sink(line, context);
}

divider_pairs write_pairs(const divider_context& divider, const std::int64_t* milliohms, int count, int limit,
                          pair_writer write, line_sink sink, void* context) {
    divider_pairs pairs = find_divider_pairs(divider.query, milliohms, count, limit);
    for (const divider_pair& pair : pairs.closest)
        write(divider, pair, sink, context);
    return pairs;
}

} // namespace

divider_figures figures_of(const divider_query& query, divider_pair pair) {
    const double r1 = static_cast<double>(pair.r1) / MILLIOHMS_PER_OHM; // ohms
    const double r2 = static_cast<double>(pair.r2) / MILLIOHMS_PER_OHM;
    const double ratio = static_cast<double>(pair.r2) / (static_cast<double>(pair.r1) + pair.r2);
    const double current = query.vin / (r1 + r2);
    const double p = query.part_tolerance_percent / 100;
    divider_figures f;
    // An exact pair's output is Vout itself: rounding in the ratio must not show it as -0.00 %.
    f.out = pair.exact ? query.vout : query.vin * ratio;
    f.current_ua = current * 1e6;
    f.p1_mw = current * current * r1 * 1e3;
    f.p2_mw = current * current * r2 * 1e3;
    f.out_min = query.vin * r2 * (1 - p) / (r1 * (1 + p) + r2 * (1 - p));
    f.out_max = query.vin * r2 * (1 + p) / (r1 * (1 - p) + r2 * (1 + p));
    return f;
}

void write_divider_report(const divider_query& query, const std::int64_t* milliohms, int count, int limit,
                          line_sink sink, void* context) {
    char line[DIVIDER_LINE_SIZE];
    std::snprintf(line, sizeof line, DIVIDER_HEADER, query.vin, query.vout,
                  shown_tolerance(decimal_as_typed(query.tolerance_percent), 4).c_str(),
                  static_cast<long long>(query.total_min), static_cast<long long>(query.total_max),
                  shown_tolerance(decimal_as_typed(query.part_tolerance_percent), 4).c_str());
    sink(line, context);
    const divider_context divider = context_of(query);
    const divider_pairs pairs = write_pairs(divider, milliohms, count, limit, write_pair_line, sink, context);
    const std::int64_t more = pairs.within - static_cast<std::int64_t>(pairs.closest.size());
    if (more > 0) {
        std::snprintf(line, sizeof line, MORE_WITHIN_TOLERANCE, static_cast<long long>(more));
        sink(line, context);
    }
    if (pairs.within > 0)
        return;
    sink(NO_PAIR_WITHIN_TOLERANCE, context);
    for (const divider_pair& pair : nearest_divider_pairs(query, milliohms, count))
        write_pair_line(divider, pair, sink, context);
}

void write_divider_csv_rows(const divider_query& query, const std::int64_t* milliohms, int count, int limit,
                            line_sink sink, void* context) {
    write_pairs(context_of(query), milliohms, count, limit, write_pair_row, sink, context);
}
