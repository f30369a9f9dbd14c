#include "network_report.h"

#include "closest_first.h"
#include "nearest_networks3.h"
#include "nothing_within.h"
#include "target_text.h"

#include <cmath>
#include <cstdio>

namespace {

const char NETWORK_LINE[] = "%-10s %7s %7s %7s   %8.1f   err=%6.2f%%  %6.2fmW %6.2fmW %6.2fmW";

// As unsigned_nan, for the powers that stay in double.
double nan_without_sign(double value) { return std::isnan(value) ? std::fabs(value) : value; }

} // namespace

network_line describe_network(const network& net, int target, double voltage) {
    network_line d = {net, 0, {0, 0, 0}};
    d.error = static_cast<float>((static_cast<long double>(net.combined) - target) / target * 100);
    const double r1 = net.r1 / 10.0;
    const double r2 = net.r2 / 10.0;
    const double r3 = net.r3 / 10.0;
    double p1, p2, p3;
    switch (net.form) {
    case SERIES_OF_THREE: {
        const double current = voltage / (r1 + r2 + r3);
        p1 = current * current * r1;
        p2 = current * current * r2;
        p3 = current * current * r3;
        break;
    }
    case SERIES_WITH_PARALLEL_PAIR: {
        const double pair = r2 * r3 / (r2 + r3);
        const double current = voltage / (r1 + pair);
        const double across_pair = current * pair;
        p1 = current * current * r1;
        p2 = across_pair * across_pair / r2;
        p3 = across_pair * across_pair / r3;
        break;
    }
    case PARALLEL_OF_THREE:
        p1 = voltage * voltage / r1;
        p2 = voltage * voltage / r2;
        p3 = voltage * voltage / r3;
        break;
    default: {
        const double current = voltage / (r2 + r3);
        p1 = voltage * voltage / r1;
        p2 = current * current * r2;
        p3 = current * current * r3;
        break;
    }
    }
    d.power_mw[0] = p1 * 1000;
    d.power_mw[1] = p2 * 1000;
    d.power_mw[2] = p3 * 1000;
    return d;
}

void format_network_line(char (&line)[LINE_BUFFER_SIZE], const network_line& d) {
    char r1[MEMBER_TEXT_SIZE], r2[MEMBER_TEXT_SIZE], r3[MEMBER_TEXT_SIZE];
    format_member(r1, d.net.r1);
    format_member(r2, d.net.r2);
    format_member(r3, d.net.r3);
    // Powers so large that their digits fill the line are cut at the end of the buffer.
    const int length = std::snprintf(
        line, sizeof line, NETWORK_LINE, network_form_text(d.net.form), r1, r2, r3,
        static_cast<double>(d.net.combined), static_cast<double>(unsigned_nan(d.error)),
        nan_without_sign(d.power_mw[0]), nan_without_sign(d.power_mw[1]), nan_without_sign(d.power_mw[2]));
    if (length < 0)
        line[0] = '\0';
}

void write_network_report(const std::int32_t* tenths, int count, bool series, const char* target_text,
                          double tolerance_percent, double voltage, int limit, line_sink sink,
                          void* context) {
    char label[LABEL_MAX + 1];
    scan_label(target_text, label, LABEL_MAX);
    const int target = scan_target(target_text);

    char line[LINE_BUFFER_SIZE];
    format_lookup_header(line, series, label, target, tolerance_percent, voltage, NETWORK_HEADER_TRAILER);
    sink(line, context);

    const network_list found = find_networks(tenths, count, series, target, tolerance_percent, limit);
    for (const network& net : found.closest) {
        format_network_line(line, describe_network(net, target, voltage));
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
    for (const network& net : nearest_networks3(tenths, count, series, target, tolerance_percent)) {
        format_network_line(line, describe_network(net, target, voltage));
        sink(line, context);
    }
}
