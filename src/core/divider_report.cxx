#include "divider_report.h"

#include "closest_first.h"
#include "result_line.h"

#include <cstdio>

namespace {

const char DIVIDER_HEADER[] = "DIVIDER  Vin= %.3f V  Vout= %.3f V  +/-  %4.2f%%  total %lld..%lld  parts +/- "
                              "%4.2f%%  (R1 top, R2 bottom)";
const char DIVIDER_LINE[] = "%7s   %7s   %9.4f V   err=%6.2f%%  %9.2f uA  %6.2fmW %6.2fmW   %.4f..%.4f V";
const char DIVIDER_CSV_ROW[] = "%.3f,%.3f,%.2f,%.2f,%s,%s,%.4f,%.2f,%.2f,%.2f,%.2f,%.4f,%.4f";

// Room for every figure at its widest: a voltage typed far beyond the bench's has many digits,
// and the line is cut short rather than written past its end.
const int DIVIDER_LINE_SIZE = 256;

typedef void (*pair_writer)(const divider_query& query, divider_pair pair, line_sink sink, void* context);

void write_pair_line(const divider_query& query, divider_pair pair, line_sink sink, void* context) {
    char r1[MEMBER_TEXT_SIZE], r2[MEMBER_TEXT_SIZE];
    format_member(r1, pair.r1);
    format_member(r2, pair.r2);
    const divider_figures f = figures_of(query, pair);
    char line[DIVIDER_LINE_SIZE];
    std::snprintf(line, sizeof line, DIVIDER_LINE, r1, r2, f.out, f.error_percent, f.current_ua, f.p1_mw,
                  f.p2_mw, f.out_min, f.out_max);
    sink(line, context);
}

void write_pair_row(const divider_query& query, divider_pair pair, line_sink sink, void* context) {
    char r1[MEMBER_TEXT_SIZE], r2[MEMBER_TEXT_SIZE];
    format_member(r1, pair.r1);
    format_member(r2, pair.r2);
    const divider_figures f = figures_of(query, pair);
    char line[DIVIDER_LINE_SIZE];
    std::snprintf(line, sizeof line, DIVIDER_CSV_ROW, query.vin, query.vout, query.tolerance_percent,
                  query.part_tolerance_percent, r1, r2, f.out, f.error_percent, f.current_ua, f.p1_mw,
                  f.p2_mw, f.out_min, f.out_max);
    sink(line, context);
}

divider_pairs write_pairs(const divider_query& query, const std::int32_t* tenths, int count, int limit,
                          pair_writer write, line_sink sink, void* context) {
    divider_pairs pairs = find_divider_pairs(query, tenths, count, limit);
    for (const divider_pair& pair : pairs.closest)
        write(query, pair, sink, context);
    return pairs;
}

} // namespace

divider_figures figures_of(const divider_query& query, divider_pair pair) {
    const double r1 = pair.r1 / 10.0, r2 = pair.r2 / 10.0; // ohms
    const double ratio = static_cast<double>(pair.r2) / (static_cast<double>(pair.r1) + pair.r2);
    const double current = query.vin / (r1 + r2);
    const double p = query.part_tolerance_percent / 100;
    divider_figures f;
    f.out = query.vin * ratio;
    f.error_percent = (f.out - query.vout) / query.vout * 100;
    f.current_ua = current * 1e6;
    f.p1_mw = current * current * r1 * 1e3;
    f.p2_mw = current * current * r2 * 1e3;
    f.out_min = query.vin * r2 * (1 - p) / (r1 * (1 + p) + r2 * (1 - p));
    f.out_max = query.vin * r2 * (1 + p) / (r1 * (1 - p) + r2 * (1 + p));
    return f;
}

void write_divider_report(const divider_query& query, const std::int32_t* tenths, int count, int limit,
                          line_sink sink, void* context) {
    char line[DIVIDER_LINE_SIZE];
    std::snprintf(line, sizeof line, DIVIDER_HEADER, query.vin, query.vout, query.tolerance_percent,
                  static_cast<long long>(query.total_min), static_cast<long long>(query.total_max),
                  query.part_tolerance_percent);
    sink(line, context);
    const divider_pairs pairs = write_pairs(query, tenths, count, limit, write_pair_line, sink, context);
    const std::int64_t more = pairs.within - static_cast<std::int64_t>(pairs.closest.size());
    if (more > 0) {
        std::snprintf(line, sizeof line, MORE_WITHIN_TOLERANCE, static_cast<long long>(more));
        sink(line, context);
    }
}

void write_divider_csv_rows(const divider_query& query, const std::int32_t* tenths, int count, int limit,
                            line_sink sink, void* context) {
    write_pairs(query, tenths, count, limit, write_pair_row, sink, context);
}
