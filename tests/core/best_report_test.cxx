/*
 * Checks the report of the closest networks of one to four members against a slow search that
 * shares little with it. The search writes out the networks of each block, estimates them in
 * doubles, values the nearest exactly, drops those with an idle part and sorts the rest; its lines
 * must equal the report's. Literal report lines and CSV rows pin the layout, which the comparison
 * cannot, as both sides are formatted by the same function. A table worked by hand checks the idle
 * part rule in the program and in the reference the search relies on.
 */
#include "best_report.h"
#include "exact_window.h"
#include "idle_parts.h"
#include "member_lists.h"
#include "network4_search.h"
#include "network_search.h"
#include "networks_by_hand.h"
#include "parts_file.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The report hands over its lines one at a time, with context as the vector to fill. Each is
// copied into a string, so the caller may reuse its buffer.
void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

// Every form of each block, as reports write them, in the order that breaks ties, with the member
// order that names each network once (indexes ascend with value).
struct block_form {
    const char* text;
    // Takes indexes into the members, not values, and says whether this order is the one that
    // stands for the network.
    bool (*in_order)(const int* i);
};

bool any_order(const int*) { return true; }
// R1 and R2 can be swapped without changing the network, so indexes (3, 1) are taken and (1, 3)
// skipped. Equal indexes pass, as a value may be used twice.
bool first_two(const int* i) { return i[0] >= i[1]; }
bool all_three(const int* i) { return i[0] >= i[1] && i[1] >= i[2]; }
bool last_two_of_three(const int* i) { return i[1] >= i[2]; }
bool all_four(const int* i) { return i[0] >= i[1] && i[1] >= i[2] && i[2] >= i[3]; }
bool two_pairs(const int* i) { return i[0] >= i[1] && i[2] >= i[3]; }
// Here the two pairs can also be swapped as wholes, so the first must not come after the second,
// compared by larger member and then by smaller: (5, 2) with (5, 1) is taken, (5, 1) with (5, 2)
// is not.
bool pairs_ordered(const int* i) { return two_pairs(i) && (i[0] > i[2] || (i[0] == i[2] && i[1] >= i[3])); }
bool last_three(const int* i) { return i[1] >= i[2] && i[2] >= i[3]; }
bool last_two_of_four(const int* i) { return i[2] >= i[3]; }

// BLOCKS[b] holds the forms of b + 1 members. A form's position in its list is the form number
// given to format_best_line and used to break ties, so reordering a list changes the expected
// lines.
const std::vector<block_form> BLOCKS[BEST_BLOCKS] = {
    {{"R1", any_order}},
    {{"R1+R2", first_two}, {"R1|R2", first_two}},
    {{"R1+R2+R3", all_three},
     {"R1+(R2|R3)", last_two_of_three},
     {"R1|R2|R3", all_three},
     {"R1|(R2+R3)", last_two_of_three}},
    {{"R1+R2+R3+R4", all_four},
     {"R1+R2+(R3|R4)", two_pairs},
     {"(R1|R2)+(R3|R4)", pairs_ordered},
     {"R1+(R2|R3|R4)", last_three},
     {"R1+(R2|(R3+R4))", last_two_of_four},
     {"R1|R2|R3|R4", all_four},
     {"R1|R2|(R3+R4)", two_pairs},
     {"(R1+R2)|(R3+R4)", pairs_ordered},
     {"R1|(R2+R3+R4)", last_three},
     {"R1|(R2+(R3|R4))", last_two_of_four}},
};

struct drawn_candidate {
    double estimate;
    int form;
    int i[4];
};

// Works with a stack of values and one of operators; the letter R is passed over. For R1+(R2|R3)
// with 1200, 22 and 22, the closing bracket turns 22|22 into 11 and the end of the text adds it to
// 1200, giving 1211.
double value_in_double(const std::string& form, const std::vector<milliohms>& members, const int* i) {
    // Evaluated from the text by the same reading as the exact value, in doubles.
    std::vector<double> stack;
    std::vector<char> ops;
    const auto apply = [&]() {
        const double b = stack.back();
        stack.pop_back();
        const double a = stack.back();
        stack.back() = ops.back() == '+' ? a + b : a * b / (a + b);
        ops.pop_back();
    };
    for (char c : form) {
        if (c >= '1' && c <= '4')
            stack.push_back(static_cast<double>(members[i[c - '1']]));
        else if (c == '+' || c == '|') {
            // Both operators rank the same and run left to right, so a pending one is applied
            // before the next is pushed. This is enough because the forms bracket each mix of the
            // two.
            if (!ops.empty() && ops.back() != '(')
                apply();
            ops.push_back(c);
        } else if (c == '(')
            ops.push_back(c);
        else if (c == ')') {
            while (ops.back() != '(')
                apply();
            ops.pop_back();
        }
    }
    while (!ops.empty())
        apply();
    return stack[0];
}

// One block by brute force: every network of its forms, the `limit` closest with no idle part in
// a report's order. Doubles choose which to value exactly: far more than enough, closest first.
std::vector<best_network> brute_force_block(int block, const std::vector<milliohms>& members,
                                            milliohms target, double tolerance, int limit) {
    const exact_window window = make_exact_window(target, written_decimal(tolerance));
    const int n = static_cast<int>(members.size());
    const int count = block + 1;
    std::vector<drawn_candidate> all;
    for (int f = 0; f < static_cast<int>(BLOCKS[block].size()); f++) {
        int i[4] = {0, 0, 0, 0};
        for (;;) {
            if (BLOCKS[block][f].in_order(i))
                all.push_back(
                    {value_in_double(BLOCKS[block][f].text, members, i), f, {i[0], i[1], i[2], i[3]}});
            int m = 0;
            // Counts like an odometer with i[0] fastest: at n an index returns to 0 and the next
            // one steps. With three members and two places, (2, 0) is followed by (0, 1). A carry
            // out of the last place means all combinations were seen.
            while (m < count && ++i[m] == n)
                i[m++] = 0;
            if (m == count)
                break;
        }
    }
    const double t = static_cast<double>(target);
    std::sort(all.begin(), all.end(), [&](const drawn_candidate& a, const drawn_candidate& b) {
        return std::fabs(a.estimate - t) < std::fabs(b.estimate - t);
    });
    std::vector<best_network> kept;
    // Closest first by exact distance, then the lower value, so 990 comes before 1010 for a target
    // of 1000; then the form number, then the members from R1 on.
    const auto order = [&](const best_network& a, const best_network& b) {
        const int by_distance = compare_distance(a.value, b.value, target);
        if (by_distance != 0)
            return by_distance < 0;
        const int by_value = compare(a.value, b.value);
        if (by_value != 0)
            return by_value < 0;
        if (a.form != b.form)
            return a.form < b.form;
        return std::lexicographical_compare(a.r, a.r + 4, b.r, b.r + 4);
    };
    double enough = INFINITY; // the distance of the limit-th kept, once there are that many
    for (const drawn_candidate& c : all) {
        // The candidates ascend by estimated distance, so the first one past the bound ends the
        // search. The margin, one part in 10^9 plus one milliohm, keeps near ties that rounding
        // may have misplaced: with 500 milliohms as the limit-th distance, it goes on to about
        // 501.
        if (std::fabs(c.estimate - t) > enough * (1 + 1e-9) + 1)
            break;
        best_network net = {count, c.form, {0, 0, 0, 0}, {}, false};
        for (int m = 0; m < count; m++)
            net.r[m] = members[c.i[m]];
        const drawn_network drawn(BLOCKS[block][c.form].text);
        net.value = drawn.value(net.r);
        // Dropped before it is counted, or idle networks would use up the limit and end the search
        // too soon.
        if (drawn.has_idle_part(net.r, window))
            continue;
        net.within = within_window(net.value, window);
        kept.push_back(net);
        if (static_cast<int>(kept.size()) >= limit)
            enough = std::min(enough, std::fabs(c.estimate - t));
    }
    // Doubles may have put equal or nearly equal networks in the wrong order, so the exact sort
    // must come before the cut to the limit.
    std::sort(kept.begin(), kept.end(), order);
    if (static_cast<int>(kept.size()) > limit)
        kept.resize(limit);
    return kept;
}

struct best_case {
    const char* set;
    int target;
    double tolerance;
    int limit;
};

std::vector<std::int32_t> set_of(const std::string& name) {
    if (name == "parts") {
        std::vector<std::int64_t> milliohms;
        std::string error;
        EXPECT_TRUE(read_parts_file(FIXTURES_DIR "/parts_twenty.txt", milliohms, error)) << error;
        return in_tenths(milliohms);
    }
    if (name == "E6")
        return five_decades({100, 150, 220, 330, 470, 680});
    // E12 over two decades: every network of four stays quick to write out.
    std::vector<std::int32_t> tenths;
    // The list is in tenths of an ohm, so this keeps 100 ohms up to but not including 10k: 24
    // members, or 331776 index combinations for each form of four.
    for (std::int32_t t : member_list("E12"))
        if (t >= 1000 && t < 100000)
            tenths.push_back(t);
    return tenths;
}

class BestReport : public testing::TestWithParam<best_case> {};

// The report against every network of one to four members written out and its idle parts found by
// taking each out: every line, its order, the ok marks, and how many each block holds.
TEST_P(BestReport, AgreesWithEveryNetworkWrittenOut) {
    const best_case c = GetParam();
    const std::vector<std::int32_t> tenths = set_of(c.set);
    const std::vector<milliohms> members = in_milliohms(tenths);
    const milliohms target = c.target * MILLIOHMS_PER_OHM;
    std::vector<std::string> lines;
    write_best_report(members.data(), static_cast<int>(members.size()),
                      lookup_query(target, "", written_decimal(c.tolerance), written_decimal(5), true),
                      c.limit, collect, &lines);
    ASSERT_FALSE(lines.empty());
    lines.erase(lines.begin()); // the header
    std::vector<std::string> expected;
    for (int block = 0; block < BEST_BLOCKS; block++)
        for (const best_network& net : brute_force_block(block, members, target, c.tolerance, c.limit)) {
            char line[BEST_LINE_SIZE];
            // The 5 volts must match the query above, since the power columns depend on them.
            format_best_line(line, net, target, 5);
            expected.push_back(line);
        }
    EXPECT_EQ(lines, expected);
}

// The E12 set used here ends at 8200 ohms, so four in series reach 32800 at most and the target of
// 9000000 stays far out of reach.
INSTANTIATE_TEST_SUITE_P(SetsTargetsAndTolerances, BestReport,
                         testing::Values(
                             // Exact hits in every block, and ties at the same value.
                             best_case{"E6", 1000, 1, 3}, best_case{"E6", 1234, 0.1, 3},
                             best_case{"E12", 1234, 0.1, 5},
                             // A wide tolerance: most networks near the target have an idle part.
                             best_case{"E6", 4700, 10, 3}, best_case{"E12", 2000, 20, 4},
                             best_case{"parts", 1234, 5, 3},
                             // Nothing within: each block still shows its closest; near the ends of the set.
                             best_case{"parts", 54321, 0.0001, 3}, best_case{"E6", 3, 1, 2},
                             best_case{"E12", 9000000, 1, 3}, best_case{"parts", 100, 0, 6}));

TEST(BestReport, HeaderLinesAndCsvRows) {
    const std::vector<std::int64_t> e24 = in_milliohms(member_list("E24"));
    std::vector<std::string> lines, rows;
    const lookup_query query = query_from_text("1234 R7", 0.1, 3.3, false);
    write_best_report(e24.data(), static_cast<int>(e24.size()), query, 1, collect, &lines);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "BEST          R7     1234      +/-  0.10%  Vapp= 3.30 Volts",
                  "R1                 1200                             1200.0   err= -2.76%    9.07mW",
                  "R1|R2             24000    1300                     1233.2   err= -0.06%    0.45mW   "
                  "8.38mW                    ok",
                  "R1+R2+R3            820     390      24             1234.0   err=  0.00%    5.86mW   "
                  "2.79mW   0.17mW           ok",
                  "R1+R2+R3+R4         430     390     390      24     1234.0   err=  0.00%    3.08mW   "
                  "2.79mW   2.79mW   0.17mW  ok",
              }));
    // The CSV rows come without a header, and a network with fewer than four members leaves the
    // unused fields empty so that the columns stay in place.
    write_best_csv(e24.data(), static_cast<int>(e24.size()), query, 1, collect, &rows);
    EXPECT_EQ(rows,
              (std::vector<std::string>{
                  "best,R7,1234,0.10,3.30,R1,1200,,,,1200.0,-2.76,9.07,,,,no",
                  "best,R7,1234,0.10,3.30,R1|R2,24000,1300,,,1233.2,-0.06,0.45,8.38,,,yes",
                  "best,R7,1234,0.10,3.30,R1+R2+R3,820,390,24,,1234.0,0.00,5.86,2.79,0.17,,yes",
                  "best,R7,1234,0.10,3.30,R1+R2+R3+R4,430,390,390,24,1234.0,0.00,3.08,2.79,2.79,0.17,yes",
              }));
}

// The examples of idle parts a reader meets first, against the program's own shapes.
TEST(IdleParts, ArePartsWhoseRemovalStaysWithinTolerance) {
    const struct {
        network_form form;
        milliohms r[3]; // ohms
        int target;
        double tolerance;
        bool idle;
    } cases[] = {
        {SERIES_WITH_PARALLEL_PAIR, {1200, 22, 22}, 1200, 1, true},     // 22|22: 1200 alone is within
        {SERIES_WITH_PARALLEL_PAIR, {1200, 4700, 33}, 1234, 0.1, true}, // 4700: 1200 + 33 is within
        {SERIES_WITH_PARALLEL_PAIR, {1200, 68, 68}, 1234, 0.1, false},  // 1200 + 68 and 1200 are not
        {SERIES_OF_THREE, {820, 390, 24}, 1234, 0.1, false},
        {SERIES_OF_THREE, {1200, 24, 10}, 1234, 1, true},                  // 10: 1224 is within 1 %
        {PARALLEL_WITH_SERIES_PAIR, {1000000, 1200, 33}, 1234, 0.1, true}, // R1: 1233 alone is within
        {PARALLEL_WITH_SERIES_PAIR, {2400, 1200, 1300}, 1234, 0.1, false}, // 2400 | 2500 = 1224.5
        {PARALLEL_OF_THREE, {3600, 3600, 1800}, 900, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << network_form_text(c.form) << " " << c.r[0] << " " << c.r[1] << " " << c.r[2]);
        const milliohms r[3] = {c.r[0] * MILLIOHMS_PER_OHM, c.r[1] * MILLIOHMS_PER_OHM,
                                c.r[2] * MILLIOHMS_PER_OHM};
        // For 1234 ohms at 0.1 % the window is about 1232.77 to 1235.23, so 1200 + 33 falls inside
        // and 1200 + 68 outside. At 0 % only the exact target counts.
        const exact_window window =
            make_exact_window(c.target * MILLIOHMS_PER_OHM, written_decimal(c.tolerance));
        EXPECT_EQ(has_idle_part(network_shape_of(c.form), r, window), c.idle);
        // The reference that brute_force_block uses to drop networks is held to the same answers,
        // so that an error shared by both would show here.
        EXPECT_EQ(drawn_network(network_form_text(c.form)).has_idle_part(r, window), c.idle);
    }
}

} // namespace
