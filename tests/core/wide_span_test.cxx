// Sets over a span wider than the default, and parts of a fraction of an ohm, against every pair and
// every network of three written out and valued exactly.
#include "combination_table.h"
#include "exact_window.h"
#include "lookup_report.h"
#include "network_search.h"
#include "networks_by_hand.h"
#include "pair_search.h"
#include "parts_file.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Both bounds are powers of ten in ohms and the upper one is exclusive: -1 to 5 runs from 0.1 ohm
// to just under 100 kohm, six decades, so E12 ends at 82 kohm.
const value_span FROM_A_TENTH_TO_100K = {-1, 5};

// A pair by its members, as the table and the brute force both give it.
typedef std::pair<milliohms, milliohms> member_pair;

// Every pair within the window of target, written out: a member alone, or two joined.
std::vector<member_pair> pairs_by_hand(const std::vector<milliohms>& members, bool series,
                                       const exact_window& window) {
    std::vector<member_pair> within;
    // An absent second member adds 0 in series. In parallel it has to be a value larger than the
    // real members instead, and the table's own mark is used so that the pairs compare equal to
    // those listed.
    const milliohms empty = series ? 0 : PARALLEL_EMPTY_POSITION_MILLIOHMS;
    for (std::size_t k = 0; k < members.size(); k++) {
        if (within_window(exact_member(members[k]), window))
            within.push_back({members[k], empty});
        // Stopping at k takes each unordered pair once, a member with itself included. With
        // ascending members the larger comes first, the order the table's pairs are expected in.
        for (std::size_t j = 0; j <= k; j++) {
            const exact_value a = exact_member(members[k]), b = exact_member(members[j]);
            if (within_window(series ? in_series(a, b) : in_parallel(a, b), window))
                within.push_back({members[k], members[j]});
        }
    }
    // Sorting both lists makes the comparison independent of the order of listing, while a pair
    // missing or listed twice still shows.
    std::sort(within.begin(), within.end());
    return within;
}

// The pairs a lookup of the table in force lists.
std::vector<member_pair> pairs_listed(milliohms target, double tolerance, bool series) {
    std::vector<pair_result> pairs;
    // The table must already be built for the same connection as series: the callers run
    // res_create_current_combos first, and the query does not rebuild it.
    find_pairs(*res_table(),
               lookup_query(target, "", written_decimal(tolerance), written_decimal(3.3), series), pairs);
    std::vector<member_pair> listed;
    for (const pair_result& pair : pairs)
        listed.push_back({pair.r1, pair.r2});
    std::sort(listed.begin(), listed.end());
    return listed;
}

// In milliohms. The ends probe the edges: 10 lies below what any two E12 members from 0.1 ohm can
// give (two of 100 in parallel make 50), while 150000000 is met in series by 82 k + 68 k but is
// beyond every parallel pair.
const milliohms TARGETS[] = {10, 100, 470, 1000, 4700, 10200, 330000, 8200000, 150000000};

} // namespace

TEST(WideSpan, E12FromATenthOfAnOhmHoldsSixDecadesBelowTheEmptyPosition) {
    ASSERT_EQ(res_create_set(SERIES_E12, FROM_A_TENTH_TO_100K), 0);
    // Index 0 is the empty position, so the members start at 1 and each decade lies 12 further on:
    // 0.1 ohm at 1, 1 ohm at 13.
    ASSERT_EQ(res_set_size(), 1 + 6 * 12);
    EXPECT_EQ(res_set_milliohms(1), 100);
    EXPECT_EQ(res_set_milliohms(2), 120);
    EXPECT_EQ(res_set_milliohms(13), 1000);
    EXPECT_EQ(res_set_milliohms(72), 82000000);
    // Unordered pairs of 73 positions, each also with itself: 73 * 74 / 2 = 2701.
    EXPECT_EQ(res_create_current_combos(0), 73 * 74 / 2);
    // Neighbours may be equal, since different pairs can share a value: in parallel 120 with 120
    // and 100 with 150 both make 60 milliohms.
    for (int i = 1; i < res_current_set_count(); i++)
        ASSERT_LE(compare(res_get_value(i - 1), res_get_value(i)), 0) << "index " << i;
}

TEST(WideSpan, SpansOutsideTheDecadesServedAreRefusedAndChangeNothing) {
    ASSERT_EQ(res_create_set(SERIES_E24), 0);
    // One span starts too low, one ends too high, one is empty because its bounds are equal, and
    // one is reversed. The size of 121 afterwards, 1 + 5 * 24, shows the E24 set still in force.
    for (const value_span span : {value_span{-2, 6}, value_span{1, 8}, value_span{5, 5}, value_span{6, 5}})
        EXPECT_EQ(res_create_set(SERIES_E24, span), -1) << span.lower_power << " to " << span.upper_power;
    EXPECT_EQ(res_set_size(), 121);
}

TEST(WideSpan, E192FromATenthOfAnOhmTo10MegohmsFillsTheLargestTable) {
    ASSERT_EQ(res_create_set(SERIES_E192, {-1, 7}), 0);
    // Eight decades of 192 members and the empty position make 1537, and 1537 * 1538 / 2 gives the
    // 1181953 combinations below.
    ASSERT_EQ(res_set_size(), 1537);
    EXPECT_EQ(res_set_milliohms(1536), 9880000000);
    // 9.88 Mohm is already past 32 bits in milliohms. It must stay below the parallel empty mark,
    // or a real member could pass for an absent one.
    EXPECT_LT(res_set_milliohms(1536), PARALLEL_EMPTY_POSITION_MILLIOHMS);
    EXPECT_EQ(res_create_current_combos(1), 1181953);
    // The set in force outlives a test, so E24 is put back for whatever runs next in this process.
    ASSERT_EQ(res_create_set(SERIES_E24), 0);
}

TEST(WideSpan, PairsOfE12FromATenthOfAnOhmAreExactlyThoseWrittenOut) {
    ASSERT_EQ(res_create_set(SERIES_E12, FROM_A_TENTH_TO_100K), 0);
    const std::vector<milliohms> members = res_set_members();
    for (const bool series : {true, false}) {
        // The table holds one connection at a time, so it is rebuilt before the lookups of each.
        res_create_current_combos(series ? 1 : 0);
        for (const milliohms target : TARGETS)
            for (const double tolerance : {0.0, 1.0, 5.0}) {
                SCOPED_TRACE(testing::Message() << (series ? "series " : "parallel ") << target << " mohm at "
                                                << tolerance << " %");
                EXPECT_EQ(
                    pairs_listed(target, tolerance, series),
                    pairs_by_hand(members, series, make_exact_window(target, written_decimal(tolerance))));
            }
    }
    ASSERT_EQ(res_create_set(SERIES_E24), 0);
}

TEST(WideSpan, NetworksOfThreeOfE6FromATenthOfAnOhmAreCountedAsWrittenOut) {
    ASSERT_EQ(res_create_set(SERIES_E6, FROM_A_TENTH_TO_100K), 0);
    const std::vector<milliohms> members = res_set_members();
    // The first index is the outer connection, series then parallel; the second tells three alike
    // from one resistor joined to a pair of the other connection.
    const char* const FORMS[2][2] = {{"R1+R2+R3", "R1+(R2|R3)"}, {"R1|R2|R3", "R1|(R2+R3)"}};
    for (const bool series : {true, false})
        for (const milliohms target : TARGETS) {
            SCOPED_TRACE(testing::Message() << (series ? "series " : "parallel ") << target << " mohm");
            const exact_window window = make_exact_window(target, written_decimal(1));
            std::int64_t within = 0;
            for (const char* form : FORMS[series ? 0 : 1]) {
                const drawn_network drawn(form);
                // Without a bracket all three positions are interchangeable, otherwise only the
                // last two. Members 100, 220 and 470 thus count once in R1+R2+R3, as 470, 220,
                // 100, but three times in R1+(R2|R3), once for each choice of R1.
                const bool all_alike = std::string(form).find('(') == std::string::npos;
                for (milliohms a : members)
                    for (milliohms b : members)
                        for (milliohms c : members) {
                            // Members in the form's order: all three alike descending, a pair descending.
                            if ((all_alike && (a < b || b < c)) || b < c)
                                continue;
                            const milliohms r[] = {a, b, c};
                            within += within_window(drawn.value(r), window);
                        }
            }
            // Only totals are compared, and lone members and pairs are not in the count by hand,
            // so the search's total must cover networks of exactly three.
            EXPECT_EQ(find_networks(members.data(), static_cast<int>(members.size()), series, target,
                                    written_decimal(1), -1)
                          .total,
                      within);
        }
    ASSERT_EQ(res_create_set(SERIES_E24), 0);
}

TEST(WideSpan, SubOhmPartsGiveTheirPairsAndReportsWithTheirDecimals) {
    std::vector<milliohms> parts;
    std::string error;
    ASSERT_TRUE(read_parts_file(FIXTURES_DIR "/parts_sub_ohm.txt", parts, error)) << error;
    EXPECT_EQ(parts, (std::vector<milliohms>{10, 15, 47, 100, 220, 470, 1000, 4750}));
    // The parts must be held before the set is created, because PARTS_SET_CODE builds from
    // whatever is held.
    ASSERT_EQ(res_hold_parts(parts.data(), static_cast<int>(parts.size())), 0);
    ASSERT_EQ(res_create_set(PARTS_SET_CODE), 0);
    for (const bool series : {true, false}) {
        res_create_current_combos(series ? 1 : 0);
        for (const milliohms target : {25, 47, 100, 320, 570, 5220})
            EXPECT_EQ(pairs_listed(target, 2, series),
                      pairs_by_hand(parts, series, make_exact_window(target, written_decimal(2))))
                << target;
    }
    // A shunt from two parts: the members and the value with their decimals, the columns as always.
    res_create_current_combos(0);
    std::vector<std::string> lines;
    write_lookup_report(
        *res_table(), lookup_query(320, "shunt", written_decimal(1), written_decimal(3.3), false),
        [](const char* line, void* context) {
            // The lambda captures nothing, so it can serve as a plain function pointer; the vector
            // travels through context, and each line is copied into a string.
            static_cast<std::vector<std::string>*>(context)->push_back(line);
        },
        &lines);
    // 0.47 and 1 ohm in parallel make 0.47 / 1.47 = 0.3197 ohm, 0.09 % under 0.32. At 3.3 V they
    // take 10.89 / 1 = 10.89 W and 10.89 / 0.47 = 23.17 W, shown in milliwatts.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "PARALLEL       shunt     0.32  +/-  1.00%  Vapp= 3.30 Volts",
                         "      1      0.47     0.3197   err= -0.09%  10890.00mW 23170.21mW",
                     }));
    ASSERT_EQ(res_create_set(SERIES_E24), 0);
}
