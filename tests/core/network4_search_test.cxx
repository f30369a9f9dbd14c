/*
 * Checks the four-resistor search against a brute-force count of the same networks. Each form's
 * written text is parsed into a postfix program, which brute_force runs over every ordered choice
 * of members, first in double and then exactly where the double is too close to decide.
 * expected_lines turns what it found into report lines, and the parameterized test compares them
 * with the output of write_network4_report, once in series and once in parallel. The members must
 * be in ascending order, since the order within a form is tested on indexes.
 */
#include "exact_window.h"
#include "member_lists.h"
#include "network4_report.h"
#include "networks_by_hand.h"
#include "parts_file.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A form's written text as a postfix program over its members, read by a parser of its own: the
// search's own way of building a form is what is under test.
struct form_program {
    // "(R1|R2)+(R3|R4)" becomes 0 1 | 2 3 | +, so each operator follows its two operands and no
    // brackets are needed.
    std::vector<char> steps; // '0' to '3' a member, '+' series, '|' parallel
};

// Declared ahead because the two parsers call each other: a bracketed term is itself an
// expression.
void parse_expression(const char*& p, std::vector<char>& steps);

void parse_term(const char*& p, std::vector<char>& steps) {
    if (*p == '(') {
        p++;
        parse_expression(p, steps);
        p++; // ')'
        return;
    }
    // Members count from 1 in the text and from 0 in the arrays, so "R3" becomes '2'.
    steps.push_back(static_cast<char>('0' + (p[1] - '1'))); // "R1" to "R4"
    p += 2;
}

// Operators on one level are applied from left to right with no precedence between + and |, so a
// text that mixes them has to bracket the inner group. On return p stands on the closing bracket
// or the end of the text.
void parse_expression(const char*& p, std::vector<char>& steps) {
    parse_term(p, steps);
    while (*p == '+' || *p == '|') {
        const char op = *p++;
        parse_term(p, steps);
        steps.push_back(op);
    }
}

form_program program_of(network4_form form) {
    form_program program;
    const char* p = network4_form_text(form);
    parse_expression(p, program.steps);
    return program;
}

double run_double(const form_program& program, const double (&r)[4]) {
    // Four places are just enough: R1+(R2|(R3+R4)) pushes all four members before its first
    // operator.
    double stack[4];
    int top = 0;
    for (char step : program.steps) {
        if (step >= '0' && step <= '3') {
            stack[top++] = r[step - '0'];
            continue;
        }
        // With 1000, 47, 10.2 and 4.7 in R1+(R2|(R3+R4)), the operators leave 14.9, then 47 * 14.9
        // / 61.9 = 11.313, then 1011.313.
        const double b = stack[--top], a = stack[--top];
        stack[top++] = step == '+' ? a + b : a * b / (a + b);
    }
    return stack[0];
}

// The same walk as run_double in exact values, so that ties and values on the edge of the window
// are decided without rounding.
exact_value run_exact(const form_program& program, const milliohms (&r)[4]) {
    std::vector<exact_value> stack;
    for (char step : program.steps) {
        if (step >= '0' && step <= '3') {
            stack.push_back(exact_member(r[step - '0']));
            continue;
        }
        const exact_value b = stack.back();
        stack.pop_back();
        const exact_value a = stack.back();
        stack.pop_back();
        stack.push_back(step == '+' ? in_series(a, b) : in_parallel(a, b));
    }
    return stack[0];
}

// The member order of each form, written out from its definition; indexes ascend with value.
bool in_form_order(network4_form form, const int (&i)[4]) {
    // Series forms are 0 to 4 and parallel forms 5 to 9, and a form shares its order with the one
    // five places on. The order keeps one of the arrangements that differ only by swapping
    // interchangeable members, so no network is counted twice.
    switch (form % 5) {
    case 0:
        return i[0] >= i[1] && i[1] >= i[2] && i[2] >= i[3];
    case 1:
        return i[0] >= i[1] && i[2] >= i[3];
    case 2:
        // The two pairs can also trade places, so the pair with the larger first member leads, and
        // on a tie the larger second. Indexes 3 1 2 2 are kept and 2 2 3 1 is dropped.
        return i[0] >= i[1] && i[2] >= i[3] && (i[0] > i[2] || (i[0] == i[2] && i[1] >= i[3]));
    case 3:
        return i[1] >= i[2] && i[2] >= i[3];
    default:
        return i[2] >= i[3];
    }
}

// Every network of four, one at a time, valued in double by its written expression; the exact
// value is taken only where the double is within a hair of what matters.
struct brute_force_report {
    std::vector<network4> within; // with no idle part
    std::size_t idle_within = 0;
    bool has_below = false, has_above = false;
    network4 below{}, above{};
};

bool report_order(const network4& a, const network4& b, milliohms target) {
    const int distance = compare_distance(a.value, b.value, target);
    if (distance != 0)
        return distance < 0;
    // At equal distance the smaller value comes first: for a target of 1000, 990 goes before 1010.
    const int value = compare(a.value, b.value);
    if (value != 0)
        return value < 0;
    if (a.form != b.form)
        return a.form < b.form;
    // Form and members settle what is left, so different networks never tie and the expected order
    // does not depend on the order of the search.
    return std::lexicographical_compare(a.r, a.r + 4, b.r, b.r + 4);
}

// Whether a is nearer the window than b on one side, or as near and first in a report's order.
bool nearer_outside(const network4& a, const network4& b, bool below) {
    const int value = compare(a.value, b.value);
    if (value != 0)
        return below ? value > 0 : value < 0;
    if (a.form != b.form)
        return a.form < b.form;
    return std::lexicographical_compare(a.r, a.r + 4, b.r, b.r + 4);
}

brute_force_report brute_force(const std::vector<milliohms>& members, bool series, milliohms target,
                               double tolerance) {
    brute_force_report found;
    const exact_window window = make_exact_window(target, written_decimal(tolerance));
    const double half = std::fabs(static_cast<double>(target)) * tolerance / 100;
    // In milliohms, and meant to exceed the rounding error of run_double. For a target of 1000
    // ohms it is 0.101 milliohms, beside a half width of 10000 at 1%.
    const double hair = 1e-7 * static_cast<double>(target) + 1e-3;
    const double low = target - half - hair, high = target + half + hair;
    double best_below = -1, best_above = INFINITY;
    const int n = static_cast<int>(members.size());
    for (int f = series ? 0 : 5; f < (series ? 5 : 10); f++) {
        const network4_form form = static_cast<network4_form>(f);
        const form_program program = program_of(form);
        const drawn_network drawn(network4_form_text(form));
        int i[4];
        // Each order in in_form_order asks for i[2] >= i[3], so ending the innermost loop at i[2]
        // loses no network.
        for (i[0] = 0; i[0] < n; i[0]++)
            for (i[1] = 0; i[1] < n; i[1]++)
                for (i[2] = 0; i[2] < n; i[2]++)
                    for (i[3] = 0; i[3] <= i[2]; i[3]++) {
                        if (!in_form_order(form, i))
                            continue;
                        const double r[4] = {
                            static_cast<double>(members[i[0]]), static_cast<double>(members[i[1]]),
                            static_cast<double>(members[i[2]]), static_cast<double>(members[i[3]])};
                        const double v = run_double(program, r);
                        // The limit lies one hair inside the window, so a value on the edge gets
                        // its exact check whichever way the double was rounded. The other
                        // condition lets through values up to a hair worse than the best so far,
                        // because they may be exact ties that form or members decide.
                        const bool near_below = v < low + 2 * hair && v >= best_below - hair;
                        const bool near_above = v > high - 2 * hair && v <= best_above + hair;
                        if (!(v >= low && v <= high) && !near_below && !near_above)
                            continue;
                        network4 net = {
                            form, {members[i[0]], members[i[1]], members[i[2]], members[i[3]]}, {}};
                        net.value = run_exact(program, net.r);
                        const bool idle = drawn.has_idle_part(net.r, window);
                        if (within_window(net.value, window)) {
                            // Networks with an idle part are not listed but still count as within
                            // tolerance, so they reach the count line.
                            if (idle)
                                found.idle_within++;
                            else
                                found.within.push_back(net);
                        } else if (idle) {
                            // Left before best_below or best_above can move; otherwise an idle
                            // network would narrow the filter and shut out the closest one that
                            // may be shown.
                            continue;
                        } else if (below_window(net.value, window)) {
                            if (!found.has_below || nearer_outside(net, found.below, true)) {
                                found.below = net;
                                found.has_below = true;
                                best_below = std::max(best_below, v);
                            }
                        } else if (!found.has_above || nearer_outside(net, found.above, false)) {
                            found.above = net;
                            found.has_above = true;
                            best_above = std::min(best_above, v);
                        }
                    }
    }
    return found;
}

void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

// Taken by value because the sort reorders the list. The lines are made by format_network4_line
// itself, so this test covers which networks appear and in what order, not how they are printed.
std::vector<std::string> expected_lines(brute_force_report found, milliohms target, double voltage,
                                        int limit) {
    std::vector<std::string> lines;
    char line[NETWORK4_LINE_SIZE];
    // A limit of 0 lists everything.
    const std::size_t listed =
        limit == 0 ? found.within.size() : std::min(found.within.size(), static_cast<std::size_t>(limit));
    std::partial_sort(found.within.begin(), found.within.begin() + listed, found.within.end(),
                      [&](const network4& a, const network4& b) { return report_order(a, b, target); });
    for (std::size_t x = 0; x < listed; x++) {
        format_network4_line(line, found.within[x], target, voltage);
        lines.push_back(line);
    }
    // With 130 networks listable, 12 more idle and a limit of 100, the last line says 42 more.
    // Idle ones alone give a count line even when nothing is listed, and they keep the closest
    // lines away.
    const std::size_t within = found.within.size() + found.idle_within;
    if (listed < within)
        lines.push_back("...and " + std::to_string(within - listed) + " more within tolerance.");
    if (within == 0) {
        lines.push_back("No network within tolerance; the closest:");
        for (const auto& side :
             {std::make_pair(found.has_below, found.below), std::make_pair(found.has_above, found.above)})
            if (side.first) {
                format_network4_line(line, side.second, target, voltage);
                lines.push_back(line);
            }
    }
    return lines;
}

std::vector<std::int32_t> parts_twenty() {
    // This local name hides the type milliohms for the rest of the function.
    std::vector<std::int64_t> milliohms;
    std::string error;
    EXPECT_TRUE(read_parts_file(FIXTURES_DIR "/parts_twenty.txt", milliohms, error)) << error;
    EXPECT_EQ(milliohms.size(), 20u);
    return in_tenths(milliohms);
}

struct agreement_case {
    const char* set;
    int target;
    double tolerance;
    int limit;
};

class FourResistorReport : public testing::TestWithParam<agreement_case> {};

// The search against every network written out, in both connections: the lines, their order, the
// cap and the count line, and the closest lines when none fits.
TEST_P(FourResistorReport, AgreesWithEveryNetworkWrittenOut) {
    const agreement_case c = GetParam();
    // "parts" and "E6" are built here; other names go to member_list.
    const std::vector<std::int32_t> tenths = std::string(c.set) == "parts" ? parts_twenty()
                                             : std::string(c.set) == "E6"
                                                 ? five_decades({100, 150, 220, 330, 470, 680})
                                                 : member_list(c.set);
    std::vector<milliohms> members;
    for (std::int32_t t : tenths)
        members.push_back(t * MILLIOHMS_PER_TENTH);
    const milliohms target = c.target * MILLIOHMS_PER_OHM;
    for (bool series : {true, false}) {
        SCOPED_TRACE(series ? "series" : "parallel");
        std::vector<std::string> lines;
        // The 5 V in the query must match the 5 given to expected_lines, or every power column
        // would differ.
        write_network4_report(
            members.data(), static_cast<int>(members.size()),
            lookup_query(target, "", written_decimal(c.tolerance), written_decimal(5), series), c.limit,
            collect, &lines);
        // Stops here on an empty report, since erasing the first line needs one to exist.
        ASSERT_FALSE(lines.empty());
        lines.erase(lines.begin()); // the header
        EXPECT_EQ(lines,
                  expected_lines(brute_force(members, series, target, c.tolerance), target, 5, c.limit));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SetsTargetsAndTolerances, FourResistorReport,
    testing::Values(
        // Cut at the limit, with the count of the rest.
        agreement_case{"E6", 1000, 1, 100}, agreement_case{"E12", 4700, 1, 100},
        agreement_case{"parts", 1234, 2, 100},
        // Listed in full: ties at the same value, exact hits on the target and the edges.
        agreement_case{"E6", 1000, 0, 0}, agreement_case{"E6", 100, 0.5, 0},
        agreement_case{"E12", 2700, 0.05, 0}, agreement_case{"E12", 101, 1, 0},
        agreement_case{"parts", 100, 0.1, 0}, agreement_case{"parts", 1000, 0, 0},
        // None within: the closest below and above, or the one side there is.
        agreement_case{"E6", 1234, 0.0001, 100}, agreement_case{"E12", 7777, 0.00001, 100},
        agreement_case{"parts", 54321, 0.000001, 100}, agreement_case{"E6", 1, 1, 100},
        agreement_case{"E12", 10000000, 0.5, 100}, agreement_case{"parts", 99999999, 1, 100}));

} // namespace
