#include "network4_report.h"

#include "closest_first.h"
#include "nothing_within.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

const char NETWORK4_CSV_HEADER[] =
    "connection,label,target,tolerance,voltage,form,r1,r2,r3,r4,combined,error_percent,"
    "p1_mw,p2_mw,p3_mw,p4_mw";

namespace {

// The voltages across two parts joined, from the voltage across both.
void share(bool series, double a, double b, double across, double& across_a, double& across_b) {
    if (!series) {
        across_a = across_b = across;
        return;
    }
    const double current = across / (a + b);
    across_a = current * a;
    across_b = current * b;
}

double nan_without_sign(double value) { return std::isnan(value) ? std::fabs(value) : value; }

// The member columns of a report: as wide as its widest member needs.
int member_width_of(const std::vector<network4>& networks) {
    int width = MEMBER_WIDTH;
    for (const network4& net : networks)
        for (milliohms r : net.r)
            width = std::max(width, member_text_length(r));
    return width;
}

network4_list networks_of(const milliohms* members, int count, const lookup_query& query, int limit,
                          search_progress* progress) {
    return find_networks4(members, count, query.series, query.target, query.tolerance_percent, limit,
                          progress);
}

} // namespace

void network4_powers(const network4& net, double voltage, double (&power_mw)[4]) {
    const network_shape& shape = network4_shape_of(net.form);
    double r[4], across[4];
    for (int m = 0; m < 4; m++)
        r[m] = static_cast<double>(net.r[m]) / MILLIOHMS_PER_OHM;
    const double pair = join(shape.pair_series, r[2], r[3]);
    double across_pair;
    if (shape.first == first_part::pair) {
        double across_first;
        share(shape.outer_series, join(shape.first_series, r[0], r[1]), pair, voltage, across_first,
              across_pair);
        share(shape.first_series, r[0], r[1], across_first, across[0], across[1]);
    } else {
        const bool inner_series = !shape.outer_series;
        double across_rest;
        share(shape.outer_series, r[0], join(inner_series, r[1], pair), voltage, across[0], across_rest);
        share(inner_series, r[1], pair, across_rest, across[1], across_pair);
    }
    share(shape.pair_series, r[2], r[3], across_pair, across[2], across[3]);
    for (int m = 0; m < 4; m++)
        power_mw[m] = across[m] * across[m] / r[m] * 1000;
}

void format_network4_line(char (&line)[NETWORK4_LINE_SIZE], const network4& net, milliohms target,
                          double voltage, int member_width) {
    const int FORM_WIDTH = 15;
    char* p = put_padded(line, network4_form_text(net.form), FORM_WIDTH, true);
    char* const end = line + sizeof line;
    for (milliohms r : net.r)
        p = put_member_column(put_text(p, " "), r, member_width);
    p = put_exact(put_text(p, "   "), net.value.numerator,
                  net.value.denominator * wide_uint(MILLIOHMS_PER_OHM), combined_decimals(target), false, 8);
    p = put_text(p, "   err=");
    if (target == 0) {
        p += std::snprintf(p, end - p, "%6s", "nan");
    } else {
        const wide_uint magnitude(static_cast<std::uint64_t>(target < 0 ? -target : target));
        const bool negative =
            target < 0 || compare(net.value.numerator, magnitude * net.value.denominator) < 0;
        p = put_exact(p, distance_numerator(net.value, target) * wide_uint(100),
                      magnitude * net.value.denominator, 2, negative, 6);
    }
    p = put_text(p, "%  ");
    double power_mw[4];
    network4_powers(net, voltage, power_mw);
    for (int m = 0; m < 4; m++)
        p += std::snprintf(p, end - p, m ? " %6.2fmW" : "%6.2fmW", nan_without_sign(power_mw[m]));
}

void write_network4_report(const milliohms* members, int count, const lookup_query& query, int limit,
                           line_sink sink, void* context, search_progress* progress) {
    char header[LINE_BUFFER_SIZE];
    format_lookup_header(header, query.series, query.label.c_str(), query.target, query.tolerance_percent,
                         query.volts, NETWORK4_HEADER_TRAILER);
    sink(header, context);

    const milliohms target = query.target;
    const network4_list found = networks_of(members, count, query, limit, progress);
    if (found.stopped)
        return;
    char line[NETWORK4_LINE_SIZE];
    const int listed_width = member_width_of(found.closest);
    for (const network4& net : found.closest) {
        format_network4_line(line, net, target, query.volts, listed_width);
        sink(line, context);
    }
    const std::int64_t more = found.total - static_cast<std::int64_t>(found.closest.size());
    if (more > 0) {
        std::snprintf(line, sizeof line, MORE_WITHIN_TOLERANCE, static_cast<long long>(more));
        sink(line, context);
    }
    if (found.total > 0)
        return;
    sink(NO_NETWORK_WITHIN_TOLERANCE, context);
    const int outside_width = member_width_of(found.nearest_outside);
    for (const network4& net : found.nearest_outside) {
        format_network4_line(line, net, target, query.volts, outside_width);
        sink(line, context);
    }
}

void write_network4_csv(const milliohms* members, int count, const lookup_query& query, int limit,
                        line_sink sink, void* context, search_progress* progress) {
    const std::string fields =
        csv_query_fields(query.series, query.label, query.target, query.tolerance_percent, query.volts);
    const network4_list found = networks_of(members, count, query, limit, progress);
    if (found.stopped)
        return;
    std::string row;
    for (const network4& net : found.closest) {
        char text[NETWORK4_LINE_SIZE];
        char member[MEMBER_TEXT_SIZE];
        char* p = put_text(text, network4_form_text(net.form));
        for (milliohms r : net.r) {
            format_member(member, r);
            p = put_text(put_text(p, ","), member);
        }
        p = put_combined_ohms(put_text(p, ","), net.value, combined_decimals(query.target), 0);
        p = put_error_percent(put_text(p, ","), net.value, query.target, 0);
        double power_mw[4];
        network4_powers(net, query.volts, power_mw);
        for (double mw : power_mw)
            p = put_power(put_text(p, ","), mw, 0);
        *p = '\0';
        row.assign(fields).append(text);
        sink(row.c_str(), context);
    }
}
