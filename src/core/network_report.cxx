/*
 * Turns one search for networks of three into lines handed one at a time to a sink, as aligned
 * text or as CSV rows. Both writers get their networks through networks_of, stop writing when the
 * search was stopped, and take the power in each member from powers_of. The text writer sends its
 * header before the search, then sizes the member columns to the list it is about to print. After
 * the listed networks comes a count of the unlisted ones, or, when the total is zero, the nearest
 * networks outside the window. The CSV writer outputs just the listed networks, each row opening
 * with the same query fields.
 */
#include "network_report.h"

#include "closest_first.h"
#include "fixed_digits.h"
#include "nothing_within.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

const char NETWORK_CSV_HEADER[] =
    "connection,label,target,tolerance,voltage,form,r1,r2,r3,combined,error_percent,"
    "p1_mw,p2_mw,p3_mw";

namespace {

// Fits the longest form text, such as "R1+(R2|R3)", and equals the 10 that NETWORK_LINE_SIZE
// starts from; change the two together.
const int FORM_WIDTH = 10;

// The member columns of a report: as wide as its widest member needs.
int member_width_of(const std::vector<network>& networks) {
    // The default width is the floor, so an empty list or short members keep the usual columns.
    int width = MEMBER_WIDTH;
    for (const network& net : networks)
        width = std::max(
            {width, member_text_length(net.r1), member_text_length(net.r2), member_text_length(net.r3)});
    return width;
}

network_list networks_of(const milliohms* members, int count, const lookup_query& query, int limit,
                         search_progress* progress) {
    return find_networks(members, count, query.series, query.target, query.tolerance_percent, limit,
                         progress);
}

} // namespace

// Members are held in milliohms, so they are divided down to ohms first; volts and ohms then give
// watts. A zero member would divide by zero in the parallel branches, so members must be positive.
network_powers powers_of(const network& net, double voltage) {
    const double r1 = static_cast<double>(net.r1) / MILLIOHMS_PER_OHM;
    const double r2 = static_cast<double>(net.r2) / MILLIOHMS_PER_OHM;
    const double r3 = static_cast<double>(net.r3) / MILLIOHMS_PER_OHM;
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
        // The pair is first reduced to one resistance to find the shared current, then its voltage
        // gives each power. With R1 = 100, R2 = R3 = 200 ohms at 10 V: pair 100, current 0.05 A, 5
        // V across the pair, so 250, 125 and 125 mW.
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
    // R1 sits directly across the applied voltage, while R2 and R3 carry one current set by their
    // sum. Being the default branch, it also leaves p1 to p3 assigned on every path.
    default: {
        const double current = voltage / (r2 + r3);
        p1 = voltage * voltage / r1;
        p2 = current * current * r2;
        p3 = current * current * r3;
        break;
    }
    }
    return {{p1 * 1000, p2 * 1000, p3 * 1000}};
}

void format_network_line(char (&line)[NETWORK_LINE_SIZE], const network& net, milliohms target,
                         double voltage, int member_width) {
    // Each put_ call returns the position where the next one continues, so the calls nest from the
    // inside out; the terminator is written once, at the end.
    char* p = put_padded(line, network_form_text(net.form), FORM_WIDTH, true);
    for (milliohms r : {net.r1, net.r2, net.r3})
        p = put_member_column(put_text(p, " "), r, member_width);
    p = put_combined_ohms(put_text(p, "   "), net.value, combined_decimals(target), 8);
    p = put_error_percent(put_text(p, "   err="), net.value, target, 6);
    const network_powers powers = powers_of(net, voltage);
    p = put_text(p, "% ");
    for (double mw : powers.mw)
        p = put_text(put_power(put_text(p, " "), mw, 6), "mW");
    *p = '\0';
}

void write_network_report(const milliohms* members, int count, const lookup_query& query, int limit,
                          line_sink sink, void* context, search_progress* progress) {
    char header[LINE_BUFFER_SIZE];
    format_lookup_header(header, query.series, query.label.c_str(), query.target, query.tolerance_percent,
                         query.volts, NETWORK_HEADER_TRAILER);
    // The header goes out before the search starts, so a stopped search leaves it as the whole
    // report.
    sink(header, context);

    const network_list found = networks_of(members, count, query, limit, progress);
    if (found.stopped)
        return;
    char line[NETWORK_LINE_SIZE];
    const int listed_width = member_width_of(found.closest);
    for (const network& net : found.closest) {
        format_network_line(line, net, query.target, query.volts, listed_width);
        sink(line, context);
    }
    // The total includes networks with idle parts, which are not listed, so this can be positive
    // even when the limit is 0. With 12 in the window and 5 listed, the line counts 7.
    const std::int64_t more = found.total - static_cast<std::int64_t>(found.closest.size());
    if (more > 0) {
        std::snprintf(line, sizeof line, MORE_WITHIN_TOLERANCE, static_cast<long long>(more));
        sink(line, context);
    }
    // Tests the total rather than the list: a window holding just unlisted networks still counts
    // as a match, and the line claiming none would be false.
    if (found.total > 0)
        return;
    sink(NO_NETWORK_WITHIN_TOLERANCE, context);
    // Measured separately from the first list, which is empty whenever this point is reached.
    const int outside_width = member_width_of(found.nearest_outside);
    for (const network& net : found.nearest_outside) {
        format_network_line(line, net, query.target, query.volts, outside_width);
        sink(line, context);
    }
}

void write_network_csv(const milliohms* members, int count, const lookup_query& query, int limit,
                       line_sink sink, void* context, search_progress* progress) {
    // These fields depend on the query alone, so they are built once and copied to the front of
    // each row.
    const std::string fields =
        csv_query_fields(query.series, query.label, query.target, query.tolerance_percent, query.volts);
    const network_list found = networks_of(members, count, query, limit, progress);
    if (found.stopped)
        return;
    std::string row;
    for (const network& net : found.closest) {
        char text[NETWORK_LINE_SIZE];
        char member[MEMBER_TEXT_SIZE];
        char* p = put_text(text, network_form_text(net.form));
        for (milliohms r : {net.r1, net.r2, net.r3}) {
            format_member(member, r);
            p = put_text(put_text(p, ","), member);
        }
        // Width 0 here and in the calls below, where the text report passes 8 and 6: commas
        // separate the fields, not columns.
        p = put_combined_ohms(put_text(p, ","), net.value, combined_decimals(query.target), 0);
        p = put_error_percent(put_text(p, ","), net.value, query.target, 0);
        for (double mw : powers_of(net, query.volts).mw)
            p = put_power(put_text(p, ","), mw, 0);
        *p = '\0';
        row.assign(fields).append(text);
        sink(row.c_str(), context);
    }
}
