// The engine's sort and the report's digits are written for speed; each is held here against a
// plain reference: the textbook heap sort over the table in build order with exact comparisons, and
// the exact value of every combination rounded once in integer arithmetic of the test's own.
#include "combination_table.h"
#include "fixed_digits.h"
#include "member_lists.h"
#include "result_line.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct combination {
    exact_value value;
    std::int32_t r1_tenths;
    std::int32_t r2_tenths;
};

const int SERIES = 1;
const int PARALLEL = 0;

// The table of the set in force in the order it is built: the inner index gives r1, the outer r2.
std::vector<combination> table_in_build_order(int mode) {
    const int n = res_set_size();
    std::vector<std::int32_t> members(n);
    for (int i = 0; i < n; i++)
        members[i] = (res_set_milliohms(i) / MILLIOHMS_PER_TENTH);
    members[0] = mode == SERIES ? 0 : (PARALLEL_EMPTY_POSITION_MILLIOHMS / MILLIOHMS_PER_TENTH);
    std::vector<combination> table;
    for (int j = 0; j < n; j++)
        for (int k = j; k < n; k++) {
            const exact_value r1 = exact_member(members[k] * MILLIOHMS_PER_TENTH);
            const exact_value r2 = exact_member(members[j] * MILLIOHMS_PER_TENTH);
            exact_value value;
            if (mode == SERIES)
                value = in_series(r1, r2);
            else if (j == 0)
                value = r1;
            else
                value = in_parallel(r1, r2);
            table.push_back({value, members[k], members[j]});
        }
    return table;
}

// The heap sort step by step: build the heap from the middle down, then move the largest to the
// end; sift down by the larger child (the left of two equal ones) while it is strictly greater.
void textbook_heap_sort(std::vector<combination>& t) {
    int heap_size = static_cast<int>(t.size());
    if (heap_size < 2)
        return;
    int i = heap_size / 2;
    for (;;) {
        combination held;
        if (i > 0) {
            held = t[--i];
        } else {
            if (--heap_size == 0)
                return;
            held = t[heap_size];
            t[heap_size] = t[0];
        }
        int p = i;
        int q = 2 * p + 1;
        while (q < heap_size) {
            if (q + 1 < heap_size && compare(t[q + 1].value, t[q].value) > 0)
                q++;
            if (!(compare(t[q].value, held.value) > 0))
                break;
            t[p] = t[q];
            p = q;
            q = 2 * p + 1;
        }
        t[p] = held;
    }
}

} // namespace

TEST(CombinationTable, EqualValuesComeOutInTheTextbookHeapSortOrder) {
    const struct {
        int code;
        int mode;
    } cases[] = {{SERIES_E24, SERIES},       {SERIES_E24, PARALLEL}, {SERIES_E24_E96, SERIES},
                 {SERIES_E24_E96, PARALLEL}, {SERIES_E6, SERIES},    {SERIES_E12, PARALLEL},
                 {SERIES_E48, SERIES},       {SERIES_E96, PARALLEL}, {SERIES_E192, SERIES},
                 {SERIES_E192, PARALLEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " mode " << c.mode);
        ASSERT_EQ(res_create_set(c.code), 0);
        std::vector<combination> expected = table_in_build_order(c.mode);
        textbook_heap_sort(expected);
        ASSERT_EQ(res_create_current_combos(c.mode), static_cast<int>(expected.size()));
        for (int i = 0; i < res_current_set_count(); i++) {
            ASSERT_EQ(compare(res_get_value(i), expected[i].value), 0) << "index " << i;
            ASSERT_EQ((res_get_r1_milliohms(i) / MILLIOHMS_PER_TENTH), expected[i].r1_tenths)
                << "index " << i;
            ASSERT_EQ((res_get_r2_milliohms(i) / MILLIOHMS_PER_TENTH), expected[i].r2_tenths)
                << "index " << i;
        }
    }
}

// Values that single precision made equal are ordered by their true values; exactly equal ones, as
// 28 | 14 and 140 | 10 (both 28/3), in the heap sort's order.
TEST(CombinationTable, ParallelTableOrdersNearlyEqualValuesExactly) {
    ASSERT_EQ(res_create_set(SERIES_E96), 0);
    res_create_current_combos(PARALLEL);
    for (int i = 1; i < res_current_set_count(); i++)
        ASSERT_LE(compare(res_get_value(i - 1), res_get_value(i)), 0) << "index " << i;
}

namespace {

typedef unsigned __int128 exact;

// The text of p / q tenths of an ohm with one decimal, rounded once, halves to even.
std::string reference_text(exact p, exact q) {
    exact units = p / q;
    const exact twice_rest = 2 * (p % q);
    units += twice_rest > q || (twice_rest == q && (units & 1));
    return std::to_string(static_cast<unsigned long long>(units / 10)) + "." +
           std::to_string(static_cast<unsigned long long>(units % 10));
}

} // namespace

// Every combination of E12, E96 and E192 in both connections, its value as a report shows it.
TEST(ResultLine, EveryCombinedValueShowsItsExactValueRoundedOnce) {
    for (const char* name : {"E12", "E96", "E192"}) {
        const std::vector<std::int32_t> members = member_list(name);
        for (const bool series : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (series ? " series" : " parallel"));
            for (std::size_t k = 0; k < members.size(); k++)
                for (std::size_t j = 0; j <= k; j++) {
                    const exact a = static_cast<exact>(members[k]), b = static_cast<exact>(members[j]);
                    const exact_value r1 = exact_member(members[k] * MILLIOHMS_PER_TENTH);
                    const exact_value r2 = exact_member(members[j] * MILLIOHMS_PER_TENTH);
                    char text[EXACT_TEXT_MAX + 1];
                    *put_combined_ohms(text, series ? in_series(r1, r2) : in_parallel(r1, r2), 1, 0) = '\0';
                    ASSERT_EQ(text, series ? reference_text(a + b, 1) : reference_text(a * b, a + b))
                        << members[k] << " and " << members[j] << " tenths";
                }
        }
    }
}

TEST(ResultLine, IssueDigitsAreRoundedFromTheExactValue) {
    const struct {
        milliohms r1, r2;
        bool series;
        const char* shown;
    } cases[] = {
        {768000000, 115000000, false, "100022.7"}, // 100022.65006...
        {4700000000, 4700, true, "4700004.7"},
        {9100000000, 10200, true, "9100010.2"},
    };
    for (const auto& c : cases) {
        const exact_value r1 = exact_member(c.r1), r2 = exact_member(c.r2);
        char text[EXACT_TEXT_MAX + 1];
        *put_combined_ohms(text, c.series ? in_series(r1, r2) : in_parallel(r1, r2), 1, 0) = '\0';
        EXPECT_STREQ(text, c.shown);
    }
}

TEST(ResultLine, MembersShowAsWholeOhmsOrWithTheirDecimals) {
    const struct {
        milliohms member;
        const char* text;
    } cases[] = {
        {101000, "101"}, {10200, "10.2"}, {97600, "97.6"}, {9999999000, "9999999"}, {102, "0.102"}, {0, "0"},
    };
    for (const auto& c : cases) {
        char text[MEMBER_TEXT_SIZE];
        format_member(text, c.member);
        EXPECT_STREQ(text, c.text);
    }
}
