// The engine's sort and the report's number formatting are written for speed; each is held here
// against a plain reference that gives the output the program has always given: the textbook
// heap sort over the table in build order, and the C library's printf.
#include "combination_table.h"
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
    float current;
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
        members[i] = res_set_tenths(i);
    members[0] = mode == SERIES ? 0 : PARALLEL_EMPTY_POSITION_TENTHS;
    std::vector<combination> table;
    for (int j = 0; j < n; j++)
        for (int k = j; k < n; k++) {
            const double r1 = members[k] / 10.0;
            const double r2 = members[j] / 10.0;
            float current;
            if (mode == SERIES)
                current = static_cast<float>(r1 + r2);
            else if (members[j] == PARALLEL_EMPTY_POSITION_TENTHS)
                current = static_cast<float>(r1);
            else
                current = static_cast<float>(r1 * r2 / (r1 + r2));
            table.push_back({current, members[k], members[j]});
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
            if (q + 1 < heap_size && t[q + 1].current > t[q].current)
                q++;
            if (!(t[q].current > held.current))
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
            ASSERT_EQ(res_get_current(i), expected[i].current) << "index " << i;
            ASSERT_EQ(res_get_r1_tenths(i), expected[i].r1_tenths) << "index " << i;
            ASSERT_EQ(res_get_r2_tenths(i), expected[i].r2_tenths) << "index " << i;
        }
    }
}

namespace {

const char RESULT_LAYOUT[] = "%7i   %7i   %8.1f   err=%6.2f%%  %6.2fmW %6.2fmW";

struct result_values {
    int r1;
    int r2;
    float combined;
    float error;
    float power1;
    float power2;
};

void expect_printf_text(const result_values& v) {
    char expected[LINE_BUFFER_SIZE];
    std::snprintf(expected, sizeof expected, RESULT_LAYOUT, v.r1, v.r2, v.combined, v.error, v.power1,
                  v.power2);
    char line[LINE_BUFFER_SIZE];
    std::memset(line, '#', sizeof line);
    format_result_line(line, v.r1, v.r2, v.combined, v.error, v.power1, v.power2);
    ASSERT_STREQ(line, expected) << "values " << v.r1 << " " << v.r2 << " " << v.combined << " " << v.error
                                 << " " << v.power1 << " " << v.power2;
}

} // namespace

TEST(ResultLine, IsTheTextPrintfGivesForEdgeValues) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Ties of the last shown digit, values that round to zero from below, carries into a new
    // digit, the limits of the short path and values past it.
    const float values[] = {0.0f,       -0.0f,       0.125f,        0.375f,       0.625f,  -0.125f,
                            2.5f,       0.25f,       0.75f,         -0.25f,       0.005f,  0.015f,
                            0.045f,     0.055f,      1.005f,        -0.004f,      -0.005f, -0.006f,
                            -0.05f,     9.995f,      99.995f,       -99.995f,     999.95f, 9999999.0f,
                            9999999.5f, 1234567.25f, 0.5f,          1.5f,         3.5f,    1e-7f,
                            -1e-7f,     FLT_MIN,     -FLT_MIN,      FLT_TRUE_MIN, 1e11f,   999999995904.0f,
                            1e12f,      -1e12f,      1.0000001e12f, 1e13f,        1e20f,   FLT_MAX,
                            -FLT_MAX,   inf,         -inf,          nan,          -nan};
    const int members[] = {0, 1, -1, 10, 9999999, 10000000, 123456789, INT_MAX, INT_MIN};
    for (const float value : values)
        for (int field = 0; field < 4; field++) {
            result_values v = {1000, 200, 1200.0f, 0.0f, 7.56f, 1.51f};
            float* fields[] = {&v.combined, &v.error, &v.power1, &v.power2};
            *fields[field] = value;
            expect_printf_text(v);
        }
    for (const int member : members) {
        expect_printf_text({member, 0, 1.0f, 0.0f, 0.0f, 0.0f});
        expect_printf_text({0, member, 1.0f, 0.0f, 0.0f, 0.0f});
    }
}

TEST(ResultLine, IsTheTextPrintfGivesForRandomValues) {
    std::mt19937 generator(1234);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> report_sized(-2000.0f, 2000.0f);
    std::uniform_int_distribution<int> member(0, PARALLEL_EMPTY_POSITION);
    for (int i = 0; i < 50000; i++) {
        // Any float at all, and floats of the sizes reports show.
        float any[4];
        for (float& f : any) {
            const std::uint32_t pattern = bits(generator);
            std::memcpy(&f, &pattern, sizeof f);
        }
        expect_printf_text({member(generator), member(generator), any[0], any[1], any[2], any[3]});
        expect_printf_text({member(generator), member(generator), report_sized(generator) * 1000,
                            report_sized(generator), report_sized(generator),
                            report_sized(generator) / 1000});
    }
}

namespace {

// Members given in tenths of an ohm: whole ones as "%i" gives them, others with one decimal, in the
// same 7-character column.
void expect_exact_member_text(std::int32_t r1_tenths, std::int32_t r2_tenths, float combined, float error,
                              float power1, float power2) {
    char members[2][32];
    const std::int32_t tenths[2] = {r1_tenths, r2_tenths};
    for (int m = 0; m < 2; m++) {
        if (tenths[m] % 10 == 0)
            std::snprintf(members[m], sizeof members[m], "%d", static_cast<int>(tenths[m] / 10));
        else
            std::snprintf(members[m], sizeof members[m], "%d.%d", static_cast<int>(tenths[m] / 10),
                          static_cast<int>(tenths[m] % 10));
    }
    char expected[LINE_BUFFER_SIZE];
    std::snprintf(expected, sizeof expected, "%7s   %7s   %8.1f   err=%6.2f%%  %6.2fmW %6.2fmW", members[0],
                  members[1], combined, error, power1, power2);
    char line[LINE_BUFFER_SIZE];
    std::memset(line, '#', sizeof line);
    format_result_line_tenths(line, r1_tenths, r2_tenths, combined, error, power1, power2);
    ASSERT_STREQ(line, expected);
}

} // namespace

TEST(ResultLine, IsTheTextPrintfGivesForEveryCombinedValue) {
    const int codes[] = {SERIES_E6,  SERIES_E12, SERIES_E24, SERIES_E24_E96,
                         SERIES_E48, SERIES_E96, SERIES_E192};
    for (const int code : codes)
        for (const int mode : {SERIES, PARALLEL}) {
            SCOPED_TRACE(testing::Message() << "code " << code << " mode " << mode);
            ASSERT_EQ(res_create_set(code), 0);
            res_create_current_combos(mode);
            for (int i = 0; i < res_current_set_count(); i++) {
                const float combined = res_get_current(i);
                expect_exact_member_text(res_get_r1_tenths(i), res_get_r2_tenths(i), combined,
                                         (combined - 1000) / 10, combined / 1000, 1000 / (combined + 1));
            }
        }
}

TEST(ResultLine, WholeMembersShowAsWholeOhmsWhateverTheirSize) {
    const struct {
        std::int32_t r1_tenths;
        std::int32_t r2_tenths;
        const char* members;
    } cases[] = {
        {1010, 0, "    101         0"},
        {102, 100, "   10.2        10"},
        {976, 9999999 * 10, "   97.6   9999999"},
        {1, 5, "    0.1       0.5"},
        {99999999, 99999999, "9999999.9   9999999.9"},
    };
    for (const auto& c : cases) {
        char line[LINE_BUFFER_SIZE];
        format_result_line_tenths(line, c.r1_tenths, c.r2_tenths, 20, 0, 1, 2);
        EXPECT_EQ(std::string(line).substr(0, std::strlen(c.members)), c.members);
        expect_exact_member_text(c.r1_tenths, c.r2_tenths, 20, 0, 1, 2);
    }
}
