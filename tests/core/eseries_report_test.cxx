// Reports of every E-series, in series and in parallel, held against a plain scan of all pairs of the
// E-series' members in exact integer arithmetic of its own: the same lines, in ascending order of
// combined value, every edge decided exactly and every digit rounded once from the exact value.
#include "combination_table.h"
#include "lookup_report.h"
#include "query_text.h"
#include "typed_decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

std::vector<std::string> report(int code, bool series, const char* target, const char* tolerance,
                                double voltage) {
    res_create_set(code);
    res_create_current_combos(series ? 1 : 0);
    std::vector<std::string> lines;
    write_lookup_report(*res_table(), query_from_text(target, std::stod(tolerance), voltage, series), collect,
                        &lines);
    return lines;
}

// The members of a series in tenths of an ohm, five decades from 10 ohms, from its decade table.
std::vector<std::int64_t> members_of(int code) {
    const preferred_decade decade = decade_of_eseries(code);
    std::vector<std::int64_t> members;
    for (std::int64_t multiplier = 1; multiplier <= 10000; multiplier *= 10)
        for (int i = 0; i < decade.count; i++)
            members.push_back(std::llround(decade.values[i] * 100) * multiplier);
    return members;
}

std::string member_text(std::int64_t tenths) {
    char text[32];
    if (tenths % 10 == 0)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(tenths / 10));
    else
        std::snprintf(text, sizeof text, "%lld.%lld", static_cast<long long>(tenths / 10),
                      static_cast<long long>(tenths % 10));
    return text;
}

typedef unsigned __int128 exact;

// numerator / denominator rounded to a whole number, halves to even.
exact rounded(exact numerator, exact denominator) {
    const exact quotient = numerator / denominator;
    const exact twice_rest = 2 * (numerator % denominator);
    return quotient + (twice_rest > denominator || (twice_rest == denominator && (quotient & 1)));
}

std::string fixed_text(exact units, int decimals, bool negative) {
    std::string digits;
    for (int i = 0; i <= decimals || units; i++, units /= 10) {
        if (i == decimals && decimals > 0)
            digits.insert(digits.begin(), '.');
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(units % 10)));
    }
    return negative ? "-" + digits : digits;
}

struct expected_line {
    exact value_numerator; // tenths of an ohm
    exact value_denominator;
    std::string text;
};

// Every pair of members (a member with the empty position is a single resistor; the empty
// position with itself is no resistor at all) whose combined value c satisfies
// |c - target| <= target * tolerance / 100, as its result line.
std::vector<expected_line> scan_pairs(int code, bool series, long long target, const decimal& tolerance,
                                      double voltage) {
    const std::vector<std::int64_t> members = members_of(code);
    const std::int64_t EMPTY = -1;
    exact scale = 100;
    for (int i = 0; i < tolerance.scale; i++)
        scale *= 10;
    const exact target_tenths = static_cast<exact>(target) * 10;
    std::vector<expected_line> lines;
    auto consider = [&](std::int64_t r1, std::int64_t r2) {
        // c = p / q tenths of an ohm
        exact p = static_cast<exact>(r1), q = 1;
        if (series && r2 != EMPTY)
            p += static_cast<exact>(r2);
        if (!series && r2 != EMPTY) {
            p = static_cast<exact>(r1) * static_cast<exact>(r2);
            q = static_cast<exact>(r1 + r2);
        }
        const bool below = p < target_tenths * q;
        const exact distance = below ? target_tenths * q - p : p - target_tenths * q;
        if (distance * scale > target_tenths * static_cast<exact>(tolerance.digits) * q)
            return;
        // One decimal from 10 ohms up, three below, four below 1 ohm: p / q tenths times 10^(decimals - 1).
        const int decimals = target >= 10 ? 1 : target >= 1 ? 3 : 4;
        exact scaled = p;
        for (int d = 1; d < decimals; d++)
            scaled *= 10;
        const std::string combined = fixed_text(rounded(scaled, q), decimals, false);
        const std::string error =
            fixed_text(rounded(distance * 10000, target_tenths * q), 2, below && distance != 0);
        const double ohms = static_cast<double>(p) / static_cast<double>(q * 10);
        const double r1_ohms = r1 / 10.0;
        const double r2_ohms = r2 == EMPTY ? 0 : r2 / 10.0;
        double p1, p2;
        if (series) {
            const double current = voltage / ohms;
            p1 = current * current * r1_ohms * 1000;
            p2 = current * current * r2_ohms * 1000;
        } else {
            p1 = voltage * voltage / r1_ohms * 1000;
            p2 = r2 == EMPTY ? 0 : voltage * voltage / r2_ohms * 1000;
        }
        const std::string r2_text = r2 != EMPTY ? member_text(r2)
                                    : series    ? "0"
                                                : std::to_string(PARALLEL_EMPTY_POSITION);
        char line[160];
        std::snprintf(line, sizeof line, "%7s   %7s   %8s   err=%6s%%  %6.2fmW %6.2fmW",
                      member_text(r1).c_str(), r2_text.c_str(), combined.c_str(), error.c_str(), p1, p2);
        lines.push_back({p, q, line});
    };
    for (std::size_t k = 0; k < members.size(); k++) {
        consider(members[k], EMPTY);
        for (std::size_t j = 0; j <= k; j++)
            consider(members[k], members[j]);
    }
    return lines;
}

// The combined value of a result line, as the line shows it.
double shown_value(const std::string& line) { return std::stod(line.substr(20, 11)); }

const bool SERIES = true;
const bool PARALLEL = false;

struct lookup_case {
    int code;
    bool series;
    const char* target;
    const char* tolerance;
    double voltage;
};

void PrintTo(const lookup_case& c, std::ostream* out) {
    *out << "code " << c.code << (c.series ? " series " : " parallel ") << c.target << " at " << c.tolerance
         << " %";
}

class SeriesReport : public ::testing::TestWithParam<lookup_case> {};

} // namespace

TEST_P(SeriesReport, ListsExactlyThePairsWithinTheTolerance) {
    const lookup_case& c = GetParam();
    const std::vector<std::string> lines = report(c.code, c.series, c.target, c.tolerance, c.voltage);
    ASSERT_FALSE(lines.empty());
    // The closest lines shown when none lies within tolerance are held elsewhere.
    const auto nothing_within =
        std::find(lines.begin(), lines.end(), "No combination within tolerance; the closest:");
    std::vector<std::string> results(lines.begin() + 1, nothing_within);

    std::vector<expected_line> expected =
        scan_pairs(c.code, c.series, std::stoll(c.target), parse_decimal(c.tolerance), c.voltage);
    // Ascending by combined value; combinations of equal value in the table's own fixed order,
    // which the engine's tests hold, so here they are compared as a set.
    std::stable_sort(expected.begin(), expected.end(), [](const expected_line& a, const expected_line& b) {
        return a.value_numerator * b.value_denominator < b.value_numerator * a.value_denominator;
    });
    for (std::size_t i = 1; i < results.size(); i++)
        EXPECT_LE(shown_value(results[i - 1]), shown_value(results[i])) << results[i];
    std::vector<std::string> expected_texts;
    for (const expected_line& line : expected)
        expected_texts.push_back(line.text);
    std::sort(results.begin(), results.end());
    std::sort(expected_texts.begin(), expected_texts.end());
    EXPECT_EQ(results, expected_texts);
}

// Targets where the first decade's tenths show, in the middle of the range, near its top, and
// where the open circuit would lie; and targets with pairs exactly on an edge of the window (22 | 18
// is 9.9, 90.9 is 90 + 1 %, 10200 + 10.2 is 10200 + 0.1 %) or a hair beyond it (56000 | 57600 is
// 0.0002 ohm above 28366 + 0.1 %, 383000 | 562000 0.001 ohm inside 227546 - 0.1 %).
INSTANTIATE_TEST_SUITE_P(EverySeries, SeriesReport,
                         ::testing::Values(lookup_case{SERIES_E6, SERIES, "25", "5", 3.3},
                                           lookup_case{SERIES_E6, PARALLEL, "1000", "2", 5},
                                           lookup_case{SERIES_E6, PARALLEL, "9999999", "1", 3.3},
                                           lookup_case{SERIES_E12, SERIES, "1200", "1", 3.3},
                                           lookup_case{SERIES_E12, PARALLEL, "4000", "1", 12},
                                           lookup_case{SERIES_E24_E96, SERIES, "20", "0.1", 3.3},
                                           lookup_case{SERIES_E24_E96, SERIES, "1000", "0.7", 3.3},
                                           lookup_case{SERIES_E24_E96, PARALLEL, "9", "0.5", 3.3},
                                           lookup_case{SERIES_E48, SERIES, "27", "0.5", 3.3},
                                           lookup_case{SERIES_E48, PARALLEL, "12", "0.1", 1},
                                           lookup_case{SERIES_E48, PARALLEL, "330000", "0.1", 3.3},
                                           lookup_case{SERIES_E96, SERIES, "2049", "0.1", 3.3},
                                           lookup_case{SERIES_E96, PARALLEL, "8", "0.2", 3.3},
                                           lookup_case{SERIES_E96, SERIES, "1500000", "0.05", 10},
                                           lookup_case{SERIES_E192, SERIES, "30", "0.1", 3.3},
                                           lookup_case{SERIES_E192, PARALLEL, "1000", "0.1", 3.3},
                                           lookup_case{SERIES_E192, PARALLEL, "9999999", "100", 3.3},
                                           lookup_case{SERIES_E192, SERIES, "1976000", "0.01", 3.3},
                                           lookup_case{SERIES_E12, PARALLEL, "10", "1", 3.3},
                                           lookup_case{SERIES_E12, SERIES, "1000", "1", 3.3},
                                           lookup_case{SERIES_E12, PARALLEL, "100", "1", 3.3},
                                           lookup_case{SERIES_E96, SERIES, "90", "1", 3.3},
                                           lookup_case{SERIES_E96, SERIES, "10200", "0.1", 3.3},
                                           lookup_case{SERIES_E96, PARALLEL, "10", "1", 3.3},
                                           lookup_case{SERIES_E96, PARALLEL, "100000", "0.5", 3.3},
                                           lookup_case{SERIES_E24_E96, PARALLEL, "28366", "0.1", 3.3},
                                           lookup_case{SERIES_E24_E96, PARALLEL, "227546", "0.1", 3.3},
                                           lookup_case{SERIES_E192, SERIES, "1000", "1", 3.3},
                                           lookup_case{SERIES_E192, PARALLEL, "10", "1", 3.3},
                                           lookup_case{SERIES_E192, PARALLEL, "2000", "0.25", 3.3},
                                           lookup_case{SERIES_E192, SERIES, "47", "0.7", 3.3}));

TEST(SeriesReportLines, FirstDecadeMembersShowTheirTenth) {
    const std::vector<std::string> lines = report(SERIES_E96, SERIES, "22", "0.1", 3.3);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "SERIES                   22    +/-  0.10%  Vapp= 3.30 Volts");
    const std::vector<std::string> results(lines.begin() + 1, lines.end());
    for (const char* line : {"   11.3      10.7       22.0   err=  0.00%  254.25mW 240.75mW",
                             "     11        11       22.0   err=  0.00%  247.50mW 247.50mW"})
        EXPECT_NE(std::find(results.begin(), results.end(), line), results.end()) << line;
}

// The union of E24 and E96 once dropped the tenths of its lowest decade: 20 ohms at 0.1 % listed
// 10 with 10 ten times and parts that no series holds (17, 19, 23 ohms).
TEST(SeriesReportLines, UnionListsEachResistorOnceAndOnlyRealParts) {
    const std::vector<std::string> lines = report(SERIES_E24_E96, SERIES, "20", "0.1", 3.3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "SERIES                   20    +/-  0.10%  Vapp= 3.30 Volts");
    std::vector<std::string> results(lines.begin() + 1, lines.end());
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results,
              (std::vector<std::string>{"     10        10       20.0   err=  0.00%  272.25mW 272.25mW",
                                        "     20         0       20.0   err=  0.00%  544.50mW   0.00mW"}));
}

// The empty position paired with itself keeps its place in a parallel table but is no resistor.
TEST(SeriesReportLines, NoReportListsTheOpenCircuit) {
    const int codes[] = {SERIES_E6,  SERIES_E12, SERIES_E24, SERIES_E24_E96,
                         SERIES_E48, SERIES_E96, SERIES_E192};
    for (const int code : codes) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        const std::vector<std::string> nothing_within = report(code, PARALLEL, "9999999", "1", 3.3);
        ASSERT_GE(nothing_within.size(), 2u);
        EXPECT_EQ(nothing_within[1], "No combination within tolerance; the closest:");
        EXPECT_EQ(
            std::count_if(nothing_within.begin(), nothing_within.end(),
                          [](const std::string& line) { return line.rfind("9999999   9999999", 0) == 0; }),
            0);
        const std::vector<std::string> everything = report(code, PARALLEL, "1000", "inf", 3.3);
        EXPECT_EQ(everything.size(), static_cast<std::size_t>(res_current_set_count()))
            << "a header and every combination but one";
        EXPECT_EQ(
            std::count_if(everything.begin(), everything.end(),
                          [](const std::string& line) { return line.rfind("9999999   9999999", 0) == 0; }),
            0);
    }
}
