/*
 * Lays out the result of find_best as aligned text lines or as CSV rows. Both writers run the same
 * search and walk its blocks in order, from one member to four, and both take their powers from
 * best_powers, so the two outputs show the same networks. They differ in padding and in how a
 * lacking member is shown: blanks in the text, an empty field in the CSV. Lines go to the sink
 * from a buffer that is reused or short-lived, so a sink must use the text before it returns.
 */
#include "best_report.h"

#include "fixed_digits.h"
#include "network_report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

const char BEST_CSV_HEADER[] =
    "connection,label,target,tolerance,voltage,form,r1,r2,r3,r4,combined,error_percent,"
    "p1_mw,p2_mw,p3_mw,p4_mw,within";

namespace {

// The pair header's fields, BEST in place of the connection, the lines as wide as the pair header's.
const char BEST_HEADER[] = "BEST %11s %8s      +/-  %s%%  Vapp= %4.2f Volts";
const char WITHIN_MARK[] = "  ok";
const int FORM_WIDTH = 15;
const int POWER_WIDTH = 6;
const int POWER_COLUMN = POWER_WIDTH + 2; // with "mW"

best_blocks best_of(const milliohms* members, int count, const lookup_query& query, int limit,
                    search_progress* progress) {
    return find_best(members, count, query.target, query.tolerance_percent, limit, progress);
}

} // namespace

void best_powers(const best_network& net, double voltage, double (&power_mw)[4]) {
    // Clearing all four first means each case below sets only the members it has.
    for (double& p : power_mw)
        p = 0;
    switch (net.members) {
    case 1:
        // Members are in milliohms, so they are brought to ohms first, and the final 1000 turns
        // watts into milliwatts: 5 V across 1000 ohms gives 25 mW.
        power_mw[0] = voltage * voltage / (static_cast<double>(net.r[0]) / MILLIOHMS_PER_OHM) * 1000;
        return;
    case 2: {
        const double r1 = static_cast<double>(net.r[0]) / MILLIOHMS_PER_OHM;
        const double r2 = static_cast<double>(net.r[1]) / MILLIOHMS_PER_OHM;
        // Form 0 is the series pair, where both members carry the same current: 10 V across 1000
        // and 4000 ohms is 2 mA, giving 4 mW and 16 mW. In the parallel pair each member has the
        // full voltage.
        if (net.form == 0) {
            const double current = voltage / (r1 + r2);
            power_mw[0] = current * current * r1 * 1000;
            power_mw[1] = current * current * r2 * 1000;
        } else {
            power_mw[0] = voltage * voltage / r1 * 1000;
            power_mw[1] = voltage * voltage / r2 * 1000;
        }
        return;
    }
    case 3: {
        // The form number is passed on by a cast, so for three and four members it must be a value
        // of that network's own form enum.
        const network three = {static_cast<network_form>(net.form), net.r[0], net.r[1], net.r[2], net.value};
        const network_powers powers = powers_of(three, voltage);
        for (int m = 0; m < 3; m++)
            power_mw[m] = powers.mw[m];
        return;
    }
    default: {
        const network4 four = {
            static_cast<network4_form>(net.form), {net.r[0], net.r[1], net.r[2], net.r[3]}, net.value};
        network4_powers(four, voltage, power_mw);
    }
    }
}

void format_best_line(char (&line)[BEST_LINE_SIZE], const best_network& net, milliohms target, double voltage,
                      int member_width) {
    // Each put function returns the new end of the text, and the terminator is written only once,
    // at the end. The buffer is not checked on the way, so a wider column or a larger member_width
    // must still fit BEST_LINE_SIZE.
    char* p = put_padded(line, best_form_text(net), FORM_WIDTH, true);
    for (int m = 0; m < 4; m++)
        p = m < net.members ? put_member_column(put_text(p, " "), net.r[m], member_width)
                            : put_padded(put_text(p, " "), "", member_width, false);
    p = put_combined_ohms(put_text(p, "   "), net.value, combined_decimals(target), 8);
    p = put_error_percent(put_text(p, "   err="), net.value, target, 6);
    p = put_text(p, "%  ");
    double power_mw[4];
    best_powers(net, voltage, power_mw);
    for (int m = 0; m < 4; m++) {
        if (m)
            p = put_text(p, " ");
        // A lacking power is filled to the width of number and "mW" together, so that the mark
        // after the powers lines up across the blocks.
        p = m < net.members ? put_text(put_power(p, power_mw[m], POWER_WIDTH), "mW")
                            : put_padded(p, "", POWER_COLUMN, true);
    }
    if (net.within) {
        p = put_text(p, WITHIN_MARK);
    } else {
        // Without a mark, the padding of lacking members would leave blanks at the end of the
        // line.
        while (p > line && p[-1] == ' ')
            p--;
    }
    *p = '\0';
}

void write_best_report(const milliohms* members, int count, const lookup_query& query, int limit,
                       line_sink sink, void* context, search_progress* progress) {
    char line[BEST_LINE_SIZE];
    char target_text[MEMBER_TEXT_SIZE];
    format_member(target_text, query.target);
    std::snprintf(line, sizeof line, BEST_HEADER, query.label.c_str(), target_text,
                  shown_tolerance(query.tolerance_percent, 4).c_str(), query.volts);
    // The header goes out before the search starts, so a stopped search leaves the header alone.
    sink(line, context);
    const best_blocks best = best_of(members, count, query, limit, progress);
    if (best.stopped)
        return;
    // All blocks are measured before the first line is written, so one long member widens the
    // column for the whole report instead of shifting its own line.
    int member_width = MEMBER_WIDTH;
    for (const std::vector<best_network>& block : best.block)
        for (const best_network& net : block)
            for (int m = 0; m < net.members; m++)
                member_width = std::max(member_width, member_text_length(net.r[m]));
    for (const std::vector<best_network>& block : best.block)
        for (const best_network& net : block) {
            format_best_line(line, net, query.target, query.volts, member_width);
            sink(line, context);
        }
}

void write_best_csv(const milliohms* members, int count, const lookup_query& query, int limit, line_sink sink,
                    void* context, search_progress* progress) {
    std::string fields =
        csv_query_fields(true, query.label, query.target, query.tolerance_percent, query.volts);
    // The connection is the text up to the first comma and is overwritten here, so the true passed
    // above has no effect on the rows.
    fields.replace(0, fields.find(','), "best");
    const best_blocks best = best_of(members, count, query, limit, progress);
    if (best.stopped)
        return;
    std::string row;
    for (const std::vector<best_network>& block : best.block)
        for (const best_network& net : block) {
            char text[BEST_LINE_SIZE];
            char member[MEMBER_TEXT_SIZE];
            char* p = put_text(text, best_form_text(net));
            for (int m = 0; m < 4; m++) {
                // The comma is written for all four places, present or not, which keeps the later
                // columns under their headings: a pair gives "R1+R2,r1,r2,,".
                p = put_text(p, ",");
                if (m < net.members) {
                    format_member(member, net.r[m]);
                    p = put_text(p, member);
                }
            }
            // Width 0 takes the place of the text line's 8, since CSV fields carry no padding.
            p = put_combined_ohms(put_text(p, ","), net.value, combined_decimals(query.target), 0);
            p = put_error_percent(put_text(p, ","), net.value, query.target, 0);
            double power_mw[4];
            best_powers(net, query.volts, power_mw);
            for (int m = 0; m < 4; m++) {
                p = put_text(p, ",");
                if (m < net.members)
                    p = put_power(p, power_mw[m], 0);
            }
            p = put_text(p, net.within ? ",yes" : ",no");
            *p = '\0';
            row.assign(fields).append(text);
            sink(row.c_str(), context);
        }
}
