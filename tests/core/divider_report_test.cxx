#include "divider_fields.h"
#include "divider_report.h"
#include "member_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

// A divider as the user types it.
struct typed {
    const char* vin;
    const char* vout;
    const char* tolerance;
    const char* total_min;
    const char* total_max;
    const char* part_tolerance;
};

const divider_texts NAMES = {"Vin", "Vout", "Tolerance%", "Total min", "Total max", "Part tolerance%"};

// Reads t as the window does; returns the field refused and its rule, or "".
std::string read(const typed& t, divider_query& query) {
    field_refusal refused;
    if (read_divider_fields({t.vin, t.vout, t.tolerance, t.total_min, t.total_max, t.part_tolerance}, NAMES,
                            &query, &refused))
        return "";
    return refused.field + ": " + refused.rule;
}

std::vector<std::string> report(const typed& t, const std::vector<std::int32_t>& members,
                                int limit = DEFAULT_RESULT_LIMIT) {
    divider_query query;
    const std::string refused = read(t, query);
    EXPECT_EQ(refused, "");
    std::vector<std::string> lines;
    const std::vector<std::int64_t> milliohms = in_milliohms(members);
    if (refused.empty())
        write_divider_report(query, milliohms.data(), static_cast<int>(milliohms.size()), limit, collect,
                             &lines);
    return lines;
}

__int128 power_of_ten(int n) {
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// A decimal as typed, digits * 10^exponent: "0.7", "15", "3.3e200".
struct exact_number {
    __int128 digits;
    int exponent;
};

exact_number parse_number(const std::string& text) {
    exact_number n = {0, 0};
    std::size_t i = 0;
    bool after_point = false;
    for (; i < text.size() && text[i] != 'e'; i++) {
        if (text[i] == '.') {
            after_point = true;
            continue;
        }
        n.digits = n.digits * 10 + (text[i] - '0');
        n.exponent -= after_point;
    }
    if (i < text.size())
        n.exponent += std::stoi(text.substr(i + 1));
    return n;
}

// Vin and Vout as whole numbers over one power of ten.
struct scaled_volts {
    __int128 a;
    __int128 b;
};

scaled_volts scaled(const typed& t) {
    const exact_number vin = parse_number(t.vin), vout = parse_number(t.vout);
    const int common = std::min(vin.exponent, vout.exponent);
    return {vin.digits * power_of_ten(vin.exponent - common),
            vout.digits * power_of_ten(vout.exponent - common)};
}

std::int64_t ohms(const char* word) {
    std::string text = word;
    std::int64_t multiplier = 1;
    if (text.back() == 'k')
        multiplier = 1000;
    if (text.back() == 'M')
        multiplier = 1000000;
    if (multiplier != 1)
        text.pop_back();
    return std::stoll(text) * multiplier;
}

struct pair_found {
    __int128 distance; // |Vin r2 - Vout s| on a common scale: |out - Vout| = distance / s on it
    std::int64_t total;
    std::int32_t r1;
    std::int32_t r2;
};

// Every ordered pair, looked at one by one: within when |Vin r2 - Vout s| * 100 <= Vout s tol,
// in 128-bit integers on the typed decimals; then sorted by distance / s, total, R1.
std::vector<pair_found> brute_force(const typed& t, const std::vector<std::int32_t>& members) {
    const auto [a, b] = scaled(t);
    const exact_number tol = parse_number(t.tolerance);
    const __int128 p = 100 * power_of_ten(std::max(0, -tol.exponent));
    const __int128 q = tol.digits * power_of_ten(std::max(0, tol.exponent));
    const std::int64_t low = ohms(t.total_min) * 10, high = ohms(t.total_max) * 10;
    std::vector<pair_found> found;
    for (std::int32_t r1 : members)
        for (std::int32_t r2 : members) {
            const std::int64_t s = std::int64_t{r1} + r2;
            if (s < low || s > high)
                continue;
            const __int128 difference = a * r2 - b * s;
            const __int128 distance = difference < 0 ? -difference : difference;
            if (distance * p <= b * s * q)
                found.push_back({distance, s, r1, r2});
        }
    std::sort(found.begin(), found.end(), [](const pair_found& x, const pair_found& y) {
        const __int128 left = x.distance * y.total, right = y.distance * x.total;
        if (left != right)
            return left < right;
        return x.total != y.total ? x.total < y.total : x.r1 < y.r1;
    });
    return found;
}

// Whether a pair's output is Vout exactly, on the typed decimals.
bool gives_vout_exactly(const typed& t, std::int32_t r1, std::int32_t r2) {
    const auto [a, b] = scaled(t);
    return a * r2 == b * (std::int64_t{r1} + r2);
}

// The pair's error in percent, "%6.2f" of its exact value rounded half to even: (a r2 - b s) / (b s).
std::string exact_error(const typed& t, std::int32_t r1, std::int32_t r2) {
    const auto [a, b] = scaled(t);
    const __int128 s = std::int64_t{r1} + r2;
    const __int128 numerator = (a * r2 - b * s) * 10000, denominator = b * s; // hundredths of a percent
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    __int128 units = magnitude / denominator;
    const __int128 twice_rest = 2 * (magnitude % denominator);
    if (twice_rest > denominator || (twice_rest == denominator && units % 2 == 1))
        units++;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", negative ? "-" : "",
                  static_cast<long long>(units / 100), static_cast<long long>(units % 100));
    char padded[32];
    std::snprintf(padded, sizeof padded, "%6s", text);
    return padded;
}

// The members of a result line, in tenths, read back from their columns.
std::int32_t member_at(const std::string& line, std::size_t column) {
    return static_cast<std::int32_t>(std::lround(std::stod(line.substr(column, 7)) * 10));
}

const typed DEFAULT = {"5", "3.3", "1", "1k", "1M", "1"};

} // namespace

TEST(DividerReport, WorkedExampleLineAndHeader) {
    const auto lines = report(DEFAULT, member_list("E24"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0],
              "DIVIDER  Vin= 5.000 V  Vout= 3.300 V  +/-  1.00%  total 1000..1000000  parts +/- 1.00%  "
              "(R1 top, R2 bottom)");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "   5100     10000      3.3113 V   err=  0.34%     331.13 uA    0.56mW   1.10mW   "
                        "3.2888..3.3336 V"),
              lines.end());
}

// 0.8 / 3.3 is 24 / 99 exactly, yet 3.3 * 24 / 99 in double falls a hair below 0.8.
TEST(DividerReport, ExactPairsShowVoutWithNoError) {
    const auto lines = report({"3.3", "0.8", "1", "1k", "1M", "1"}, member_list("E24"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(
        lines[1],
        "   7500      2400      0.8000 V   err=  0.00%     333.33 uA    0.83mW   0.27mW   0.7879..0.8122 V");
    EXPECT_EQ(
        lines[2],
        "  75000     24000      0.8000 V   err=  0.00%      33.33 uA    0.08mW   0.03mW   0.7879..0.8122 V");
}

TEST(DividerReport, MembersBelowAWholeOhmShowOneDecimal) {
    const auto lines = report({"20.7", "10.2", "0", "1", "1M", "0"}, member_list("E96"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(0, 17), "   10.5      10.2");
}

// Every ordered pair looked at one by one agrees with the report: the same pairs in the same order,
// the cut at the limit and the count of the rest.
void expect_as_looked_at_one_by_one(const typed& c, const std::vector<std::int32_t>& members, int limit) {
    const std::vector<pair_found> expected = brute_force(c, members);
    if (limit == 0 && expected.size() > 20000)
        return;
    const std::vector<std::string> lines = report(c, members, limit);
    const std::size_t listed = limit == 0 ? expected.size() : std::min<std::size_t>(expected.size(), limit);
    const bool cut = listed < expected.size();
    if (expected.empty()) { // the closest lines that follow are held elsewhere
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], "No pair within tolerance; the closest:");
        return;
    }
    ASSERT_EQ(lines.size(), 1 + listed + cut);
    for (std::size_t i = 0; i < listed; i++) {
        ASSERT_EQ(member_at(lines[1 + i], 0), expected[i].r1) << lines[1 + i];
        ASSERT_EQ(member_at(lines[1 + i], 10), expected[i].r2) << lines[1 + i];
    }
    if (cut) {
        EXPECT_EQ(lines.back(),
                  "...and " + std::to_string(expected.size() - listed) + " more within tolerance.");
    }
}

TEST(DividerReport, AgreesWithEveryPairLookedAtOneByOne) {
    const typed cases[] = {
        DEFAULT,
        {"12", "3", "0", "1k", "1M", "1"},          // 0 %: only exact ratios
        {"5", "3.3", "0", "1k", "1M", "1"},         // 0 %, no exact ratio in most sets
        {"5", "3.3", "1", "10", "15", "1"},         // a total range below every pair
        {"5", "2.5", "50", "1", "100M", "1"},       // thousands qualify
        {"3.3", "0.8", "0.5", "10k", "200k", "1"},  // a regulator's feedback pair
        {"5.7", "1.01", "2", "100", "1M", "1"},     // ties at the same distance
        {"24", "0.001", "150", "1k", "1M", "1"},    // no lower edge above 100 %
        {"1.8", "1.2", "0.123", "1k", "10k", "1"},  // a tolerance of three digits
        {"100", "99.9", "0.05", "1k", "100k", "1"}, // R1 far below R2
    };
    for (const char* set : {"E12", "E24", "E96", "E192"}) {
        const std::vector<std::int32_t> members = member_list(set);
        for (const typed& c : cases)
            for (int limit : {DEFAULT_RESULT_LIMIT, 0}) {
                SCOPED_TRACE(testing::Message()
                             << set << " " << c.vin << " V to " << c.vout << " V at " << c.tolerance
                             << " %, total " << c.total_min << ".." << c.total_max << ", limit " << limit);
                expect_as_looked_at_one_by_one(c, members, limit);
            }
    }
}

// Inputs whose edges a double misplaces: ratios such as 1/3 (0.3 over 0.1), tolerances that no
// double holds (2.3, 3.2) with a pair exactly on them, voltages far beyond a double's exact range
// on either side, and a tolerance far below any pair's distance but an exact one's.
const struct {
    const char* set;
    typed t;
    bool on_edge; // a pair lies exactly on an edge of the tolerance
} EDGE_CASES[] = {
    {"E24", {"0.3", "0.1", "0", "1", "100M", "1"}, false},
    {"E24", {"0.3", "0.1", "3.2", "1", "100M", "1"}, true},
    {"E24", {"0.9", "0.3", "2.5", "1", "100M", "1"}, true},
    {"E24", {"3.3", "2.5", "2.3", "1", "100M", "1"}, true},
    {"E24", {"3.3e200", "2.5e200", "2.3", "1", "100M", "1"}, true},
    {"E24", {"3.3e-200", "2.5e-200", "3.4", "1", "100M", "1"}, true},
    {"E96", {"3.3", "2.5", "0.375", "264", "100M", "1"}, true},
    {"E24", {"3", "1", "1e-20", "1", "100M", "1"}, false},
    {"E12", {"1e-12", "4e-13", "0.5", "1k", "1M", "1"}, false},
};

// Pairs whose |Vin r2 - Vout s| * 100 equals Vout s tol exactly.
std::size_t pairs_on_edge(const typed& t, const std::vector<std::int32_t>& members) {
    const __int128 b = scaled(t).b;
    const exact_number tol = parse_number(t.tolerance);
    const __int128 p = 100 * power_of_ten(std::max(0, -tol.exponent));
    const __int128 q = tol.digits * power_of_ten(std::max(0, tol.exponent));
    std::size_t on_edge = 0;
    for (const pair_found& pair : brute_force(t, members))
        on_edge += q != 0 && pair.distance * p == b * pair.total * q;
    return on_edge;
}

TEST(DividerReport, EdgesThatADoubleMisplacesAreDecidedExactly) {
    for (const auto& c : EDGE_CASES) {
        SCOPED_TRACE(testing::Message()
                     << c.set << " " << c.t.vin << " V to " << c.t.vout << " V at " << c.t.tolerance << " %");
        const std::vector<std::int32_t> members = member_list(c.set);
        EXPECT_EQ(pairs_on_edge(c.t, members) > 0, c.on_edge);
        for (int limit : {DEFAULT_RESULT_LIMIT, 0})
            expect_as_looked_at_one_by_one(c.t, members, limit);
    }
}

// An error exactly halfway between two shown values goes to the even digit, in the report and in
// the same: from 3.3 V, 115 over 365 gives exactly +0.375 % for 2.5 V, 167 over 53 exactly
// -0.625 % for 0.8 V, each listed when the tolerance is exactly that error.
TEST(DividerReport, ErrorsExactlyHalfwayGoToTheEvenDigit) {
    const struct {
        typed t;
        std::int32_t r1, r2;
        const char* error;
    } cases[] = {{{"3.3", "2.5", "0.375", "1", "100M", "1"}, 1150, 3650, "  0.38"},
                 {{"3.3e200", "2.5e200", "0.375", "1", "100M", "1"}, 1150, 3650, "  0.38"},
                 {{"3.3", "0.8", "0.625", "1", "100M", "1"}, 1670, 530, " -0.62"}};
    const std::vector<std::int32_t> members = member_list("E192");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t.vin << " V to " << c.t.vout << " V");
        EXPECT_EQ(exact_error(c.t, c.r1, c.r2), c.error);
        bool found = false;
        for (const std::string& line : report(c.t, members, 0))
            if (line[0] == ' ' && member_at(line, 0) == c.r1 && member_at(line, 10) == c.r2) {
                found = true;
                EXPECT_EQ(line.substr(line.find("err=") + 4, 6), c.error) << line;
            }
        EXPECT_TRUE(found) << "the pair on the edge is listed";
    }
}

TEST(DividerReport, TheTableCasesCoverWhatTheyClaim) {
    EXPECT_TRUE(brute_force({"5", "3.3", "1", "10", "15", "1"}, member_list("E192")).empty());
    EXPECT_GT(brute_force({"5", "2.5", "50", "1", "100M", "1"}, member_list("E24")).size(), 1000u);
    EXPECT_FALSE(brute_force({"12", "3", "0", "1k", "1M", "1"}, member_list("E24")).empty());
}

TEST(DividerReport, EqualRatiosTieAndTheSmallerTotalComesFirst) {
    const std::vector<std::int32_t> members = member_list("E24");
    for (const char* vout : {"1", "1.01"}) {
        SCOPED_TRACE(vout);
        const auto lines = report({"5.7", vout, "2", "100", "1M", "1"}, members);
        // 470/100, 4k7/1k, 47k/10k and 470k/100k have the same output: they stand together, the
        // smallest total first.
        std::vector<std::size_t> at;
        for (const char* r1 : {"    470", "   4700", "  47000", " 470000"})
            for (std::size_t i = 1; i < lines.size(); i++)
                if (lines[i].compare(0, 7, r1) == 0 &&
                    member_at(lines[i], 0) * 10 == member_at(lines[i], 10) * 47)
                    at.push_back(i);
        ASSERT_EQ(at.size(), 4u);
        for (std::size_t k = 1; k < at.size(); k++) {
            EXPECT_EQ(at[k], at[0] + k);
            EXPECT_EQ(lines[at[k]].substr(17, 30), lines[at[0]].substr(17, 30))
                << "the same output and error";
        }
    }
}

// The worst case is the lowest and highest output over the four corners, each resistor at +p or -p.
TEST(DividerReport, WorstCaseIsTheExtremeOfTheFourCorners) {
    const struct {
        double vin;
        double part_percent;
        divider_pair pair;
    } cases[] = {{5, 1, {51000, 100000, false}},    {12, 5, {100, 9100000, false}},
                 {3.3, 0.1, {9100000, 100, false}}, {24, 20, {4700, 4700, false}},
                 {1, 0, {1200, 3300, false}},       {5, 99.9, {10000, 20000, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pair.r1 << "/" << c.pair.r2 << " at " << c.part_percent << " %");
        const divider_doubles query = {c.vin, c.vin / 2, c.part_percent};
        const divider_figures f = figures_of(query, c.pair);
        const double p = c.part_percent / 100;
        double low = INFINITY, high = -INFINITY;
        for (int s1 : {-1, 1})
            for (int s2 : {-1, 1}) {
                const double r1 = c.pair.r1 * (1 + s1 * p), r2 = c.pair.r2 * (1 + s2 * p);
                const double out = c.vin * r2 / (r1 + r2);
                low = std::min(low, out);
                high = std::max(high, out);
            }
        EXPECT_NEAR(f.out_min, low, 1e-12 * c.vin);
        EXPECT_NEAR(f.out_max, high, 1e-12 * c.vin);
        EXPECT_LE(f.out_min, f.out);
        EXPECT_GE(f.out_max, f.out);
    }
}

// The first field refused, in the window's order, whatever the fields after it hold.
TEST(DividerReport, RefusedQueriesNameTheFirstFieldRefused) {
    const struct {
        typed t;
        const char* refused;
    } cases[] = {
        {{"5", "0", "1", "1k", "1M", "1"}, "Vout: not above 0"},
        {{"5", "-1", "1", "1k", "1M", "1"}, "Vout: not above 0"},
        {{"5", "5", "1", "1k", "1M", "1"}, "Vout: not below Vin 5"},
        {{"5", "6", "1", "x", "1M", "-1"}, "Vout: not below Vin 5"},
        {{"inf", "3.3", "1", "1k", "1M", "1"}, "Vin: not a number"},
        {{"5", "nan", "1", "1k", "1M", "1"}, "Vout: not a number"},
        {{"5", "3.3", "1", "", "1M", "1"}, "Total min: not a resistance"},
        {{"5", "3.3", "1", "1k", "1e6", "1"}, "Total max: not a resistance"},
        {{"5", "3.3", "1", "0.0005", "1M", "1"}, "Total min: finer than a milliohm"},
        {{"5", "3.3", "1", "0", "1M", "1"}, "Total min: below 0.001"},
        {{"5", "3.3", "1", "1k", "101M", "1"}, "Total max: above 100M"},
        {{"5", "3.3", "1", "2k", "1k", "-1"}, "Total min: above Total max 1k"},
        {{"5", "3.3", "-0.01", "1k", "1M", "1"}, "Tolerance%: below 0"},
        {{"5", "3.3", "nan", "1k", "1M", "1"}, "Tolerance%: not a number"},
        {{"5", "3.3", "1", "1k", "1M", "-1"}, "Part tolerance%: below 0"},
        {{"5", "3.3", "1", "1k", "1M", "100"}, "Part tolerance%: not below 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.t.vin << " " << c.t.vout << " " << c.t.tolerance << " " << c.t.total_min << " "
                     << c.t.total_max << " " << c.t.part_tolerance);
        divider_query query;
        EXPECT_EQ(read(c.t, query), c.refused);
    }
}

TEST(DividerReport, TotalsTakeTheResistanceWordsAtTheirEdges) {
    const struct {
        const char* min;
        const char* max;
        std::int64_t low;
        std::int64_t high;
    } cases[] = {{"1", "100M", 1, 100000000},
                 {"4k7", "2M2", 4700, 2200000},
                 {"470R", "4700", 470, 4700},
                 {"1k", "1k", 1000, 1000},
                 {"1.5k", "10.0", 1500, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        divider_query query;
        const std::string refused = read({"5", "3.3", "1", c.min, c.max, "1"}, query);
        if (c.low > c.high) {
            EXPECT_EQ(refused, std::string("Total min: above Total max ") + c.max);
            continue;
        }
        ASSERT_EQ(refused, "");
        EXPECT_EQ(query.total_min, c.low * MILLIOHMS_PER_OHM);
        EXPECT_EQ(query.total_max, c.high * MILLIOHMS_PER_OHM);
    }
}

TEST(DividerReport, CsvRowsAreTheReportsNumbersWithoutPadding) {
    const std::vector<std::int32_t> members = member_list("E24");
    const std::vector<std::int64_t> milliohms = in_milliohms(members);
    divider_query query;
    ASSERT_EQ(read(DEFAULT, query), "");
    std::vector<std::string> rows;
    write_divider_csv_rows(query, milliohms.data(), static_cast<int>(milliohms.size()), DEFAULT_RESULT_LIMIT,
                           collect, &rows);
    EXPECT_EQ(rows.size(), report(DEFAULT, members).size() - 1);
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "5.000,3.300,1.00,1.00,5100,10000,3.3113,0.34,331.13,0.56,1.10,3.2888,3.3336"),
              rows.end());
    rows.clear();
    ASSERT_EQ(read({"5", "2.5", "50", "1", "100M", "1"}, query), "");
    write_divider_csv_rows(query, milliohms.data(), static_cast<int>(milliohms.size()), DEFAULT_RESULT_LIMIT,
                           collect, &rows);
    EXPECT_EQ(rows.size(), 100u) << "no row counts the pairs not listed";

    EXPECT_STREQ(
        DIVIDER_CSV_HEADER,
        "vin,vout,tolerance,part_tolerance,r1,r2,out,error_percent,current_ua,p1_mw,p2_mw,out_min,out_max");
}

TEST(DividerReport, HugeFiguresAreCutNotWrittenPastTheLine) {
    const std::vector<std::int32_t> members = member_list("E12");
    const auto lines = report({"1e300", "3e299", "100", "1k", "1M", "1"}, members);
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_LT(line.size(), 256u);
}

// The pair lines are written digit by digit for speed; they must read exactly as the C library
// writes the same figures with the report's format, but for the error, which is rounded once from
// its exact value (167 over 53 from 3.3 V gives exactly -0.625 %: -0.62).
TEST(DividerReport, PairLinesReadAsTheCLibraryWritesThem) {
    const std::vector<std::int64_t> members = in_milliohms(member_list("E192"));
    const typed cases[] = {{"5", "2.5", "50", "1", "100M", "1"},
                           {"12", "3", "100", "1", "100M", "0.5"},
                           {"3.3", "0.8", "5", "1", "100M", "0.1"},
                           {"1000", "0.125", "1000", "1", "100M", "10"}};
    for (const typed& c : cases) {
        SCOPED_TRACE(c.vout);
        divider_query query;
        ASSERT_EQ(read(c, query), "");
        std::vector<std::string> lines;
        write_divider_report(query, members.data(), static_cast<int>(members.size()), 3000, collect, &lines);
        ASSERT_GT(lines.size(), 2000u);
        for (std::size_t i = 1; i < lines.size() && lines[i][0] != '.'; i++) {
            const std::int32_t r1 = member_at(lines[i], 0), r2 = member_at(lines[i], 10);
            const std::int64_t MILLIOHMS_A_TENTH = 100;
            const divider_pair pair = {r1 * MILLIOHMS_A_TENTH, r2 * MILLIOHMS_A_TENTH,
                                       gives_vout_exactly(c, r1, r2)};
            const divider_figures f = figures_of(doubles_of(query), pair);
            char expected[256];
            std::snprintf(expected, sizeof expected,
                          "%7s   %7s   %9.4f V   err=%s%%  %9.2f uA  %6.2fmW %6.2fmW   %.4f..%.4f V",
                          lines[i].substr(0, 7).c_str() + lines[i].find_first_not_of(' '),
                          lines[i].substr(10, 7).c_str() + lines[i].substr(10, 7).find_first_not_of(' '),
                          f.out, exact_error(c, r1, r2).c_str(), f.current_ua, f.p1_mw, f.p2_mw, f.out_min,
                          f.out_max);
            ASSERT_EQ(lines[i], expected);
        }
    }
}
