#include "divider_report.h"

#include "closest_first.h"
#include "fixed_digits.h"
#include "nearest_divider.h"
#include "nothing_within.h"
#include "number_text.h"
#include "result_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The line the C library writes a pair's figures with, where put_double cannot (a figure not
// finite, or vast); the members, the error and the row's first fields come as text.
const char DIVIDER_LINE[] = "%7s   %7s   %9.4f V   err=%s%%  %9.2f uA  %6.2fmW %6.2fmW   %.4f..%.4f V";
const char DIVIDER_CSV_ROW[] = "%s%s,%s,%.4f,%s,%.2f,%.2f,%.2f,%.4f,%.4f";

const int VOLTS_DECIMALS = 3;

// Room for an error in percent written exactly, at its widest.
const int ERROR_TEXT_SIZE = EXACT_TEXT_MAX + 8;

// A line sent is cut to fewer characters than this: a voltage typed far beyond the bench's has
// many digits, and the line is cut short rather than written past its end.
const int DIVIDER_LINE_SIZE = 256;
// put_double writes at most 49 digits (below 2^160), a sign, a point and 8 decimals.
const int DOUBLE_TEXT_MAX = 59;
// Room for any line at its widest before it is cut: four typed numbers, two members or totals,
// six figures, the error and the words between them.
const int LINE_ROOM =
    4 * (TYPED_TEXT_MAX + 8) + 2 * MEMBER_TEXT_SIZE + 6 * DOUBLE_TEXT_MAX + ERROR_TEXT_SIZE + 128;

void send(char (&line)[LINE_ROOM], char* end, line_sink sink, void* context) {
    if (end - line >= DIVIDER_LINE_SIZE)
        end = line + DIVIDER_LINE_SIZE - 1;
    *end = '\0';
    sink(line, context);
}

// What every pair of a report shares, worked out once: a pair's error, (a r2 - b s) / (b s) *
// 100 with s = r1 + r2, is rounded once from its exact value, a value exactly halfway to the even
// digit as every other error.
struct divider_context {
    divider_scale scale;
    divider_doubles doubles;
    std::string row_start; // a row's first four fields, each with its comma
};

divider_context context_of(const divider_query& query) {
    char text[LINE_ROOM];
    char* p = put_text(put_typed(text, query.vin, VOLTS_DECIMALS, VOLTS_DECIMALS, 0), ",");
    p = put_text(put_typed(p, query.vout, VOLTS_DECIMALS, VOLTS_DECIMALS, 0), ",");
    p = put_text(put_text(p, shown_tolerance(query.tolerance_percent, 0).c_str()), ",");
    p = put_text(put_text(p, shown_tolerance(query.part_tolerance_percent, 0).c_str()), ",");
    return {scale_of(query), doubles_of(query), std::string(text, p)};
}

// Writes the pair's error in percent with two decimals in width columns.
void put_error(char (&text)[ERROR_TEXT_SIZE], const divider_context& context, divider_pair pair, int width) {
    const wide_uint s = wide_uint(static_cast<std::uint64_t>(pair.r1) + static_cast<std::uint64_t>(pair.r2));
    const wide_uint out = context.scale.a * wide_uint(static_cast<std::uint64_t>(pair.r2));
    const wide_uint wanted = context.scale.b * s;
    *put_exact(text, difference(out, wanted) * wide_uint(100), wanted, 2, out < wanted, width) = '\0';
}

// A report's pair lines took most of a lookup's time in the C library's number formatting. The
// figures are printf-rounded doubles, written digit by digit to the same text.

// Writes a pair line with the members already formatted; returns its end, or null where put_double
// cannot write a figure.
char* put_pair_line(char* p, const char* r1, const char* r2, const divider_figures& f, const char* error) {
    p = put_double(put_text(put_padded(put_text(put_padded(p, r1, 7, false), "   "), r2, 7, false), "   "),
                   f.out, 4, 9);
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
    return p ? put_text(p, " V") : nullptr;
}

// The same figures as a row's fields after its first four.
char* put_pair_fields(char* p, const char* r1, const char* r2, const divider_figures& f, const char* error) {
    p = put_double(put_text(put_text(put_text(put_text(p, r1), ","), r2), ","), f.out, 4, 0);
    if (p)
        p = put_double(put_text(put_text(put_text(p, ","), error), ","), f.current_ua, 2, 0);
    if (p)
        p = put_double(put_text(p, ","), f.p1_mw, 2, 0);
    if (p)
        p = put_double(put_text(p, ","), f.p2_mw, 2, 0);
    if (p)
        p = put_double(put_text(p, ","), f.out_min, 4, 0);
    if (p)
        p = put_double(put_text(p, ","), f.out_max, 4, 0);
    return p;
}

typedef void (*pair_writer)(const divider_context& divider, divider_pair pair, line_sink sink, void* context);

void write_pair_line(const divider_context& divider, divider_pair pair, line_sink sink, void* context) {
    char r1[MEMBER_TEXT_SIZE], r2[MEMBER_TEXT_SIZE];
    format_member(r1, pair.r1);
    format_member(r2, pair.r2);
    const divider_figures f = figures_of(divider.doubles, pair);
    char error[ERROR_TEXT_SIZE];
    put_error(error, divider, pair, 6);
    char line[LINE_ROOM];
    char* end = put_pair_line(line, r1, r2, f, error);
    if (!end)
        end = line + std::min(std::snprintf(line, DIVIDER_LINE_SIZE, DIVIDER_LINE, r1, r2, f.out, error,
                                            f.current_ua, f.p1_mw, f.p2_mw, f.out_min, f.out_max),
                              DIVIDER_LINE_SIZE - 1);
    send(line, end, sink, context);
}

void write_pair_row(const divider_context& divider, divider_pair pair, line_sink sink, void* context) {
    char r1[MEMBER_TEXT_SIZE], r2[MEMBER_TEXT_SIZE];
    format_member(r1, pair.r1);
    format_member(r2, pair.r2);
    const divider_figures f = figures_of(divider.doubles, pair);
    char error[ERROR_TEXT_SIZE];
    put_error(error, divider, pair, 0);
    char line[LINE_ROOM];
    char* end = put_pair_fields(put_text(line, divider.row_start.c_str()), r1, r2, f, error);
    if (!end)
        end = line +
              std::min(std::snprintf(line, DIVIDER_LINE_SIZE, DIVIDER_CSV_ROW, divider.row_start.c_str(), r1,
                                     r2, f.out, error, f.current_ua, f.p1_mw, f.p2_mw, f.out_min, f.out_max),
                       DIVIDER_LINE_SIZE - 1);
    send(line, end, sink, context);
}

divider_pairs write_pairs(const divider_query& query, const divider_context& divider,
                          const std::int64_t* milliohms, int count, int limit, pair_writer write,
                          line_sink sink, void* context, search_progress* progress) {
    divider_pairs pairs = find_divider_pairs(query, milliohms, count, limit, progress);
    if (pairs.stopped)
        return pairs;
    for (const divider_pair& pair : pairs.closest)
        write(divider, pair, sink, context);
    return pairs;
}

} // namespace

divider_doubles doubles_of(const divider_query& query) {
    return {decimal_double(query.vin), decimal_double(query.vout),
            decimal_double(query.part_tolerance_percent)};
}

divider_figures figures_of(const divider_doubles& query, divider_pair pair) {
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
                          line_sink sink, void* context, search_progress* progress) {
    char line[LINE_ROOM];
    char total_min[MEMBER_TEXT_SIZE], total_max[MEMBER_TEXT_SIZE];
    format_member(total_min, query.total_min);
    format_member(total_max, query.total_max);
    char* p = put_typed(put_text(line, "DIVIDER  Vin= "), query.vin, VOLTS_DECIMALS, VOLTS_DECIMALS, 0);
    p = put_typed(put_text(p, " V  Vout= "), query.vout, VOLTS_DECIMALS, VOLTS_DECIMALS, 0);
    p = put_text(put_text(p, " V  +/-  "), shown_tolerance(query.tolerance_percent, 4).c_str());
    p = put_text(put_text(put_text(put_text(p, "%  total "), total_min), ".."), total_max);
    p = put_text(put_text(p, "  parts +/- "), shown_tolerance(query.part_tolerance_percent, 4).c_str());
    send(line, put_text(p, "%  (R1 top, R2 bottom)"), sink, context);
    const divider_context divider = context_of(query);
    const divider_pairs pairs =
        write_pairs(query, divider, milliohms, count, limit, write_pair_line, sink, context, progress);
    if (pairs.stopped)
        return;
    const std::int64_t more = pairs.within - static_cast<std::int64_t>(pairs.closest.size());
    if (more > 0) {
        std::snprintf(line, DIVIDER_LINE_SIZE, MORE_WITHIN_TOLERANCE, static_cast<long long>(more));
        sink(line, context);
    }
    if (pairs.within > 0)
        return;
    sink(NO_PAIR_WITHIN_TOLERANCE, context);
    for (const divider_pair& pair : nearest_divider_pairs(query, milliohms, count))
        write_pair_line(divider, pair, sink, context);
}

void write_divider_csv_rows(const divider_query& query, const std::int64_t* milliohms, int count, int limit,
                            line_sink sink, void* context, search_progress* progress) {
    write_pairs(query, context_of(query), milliohms, count, limit, write_pair_row, sink, context, progress);
}
