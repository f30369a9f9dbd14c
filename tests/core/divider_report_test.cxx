#include "divider_report.h"
#include "member_lists.h"
#include "typed_decimal.h"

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

const char* read(const typed& t, divider_query& query) {
    return read_divider_query(std::strtod(t.vin, nullptr), std::strtod(t.vout, nullptr),
                              std::strtod(t.tolerance, nullptr), t.total_min, t.total_max,
                              std::strtod(t.part_tolerance, nullptr), query);
}

std::vector<std::string> report(const typed& t, const std::vector<std::int32_t>& members,
                                int limit = DEFAULT_RESULT_LIMIT) {
    divider_query query;
    const char* refused = read(t, query);
    EXPECT_EQ(refused, nullptr) << refused;
    std::vector<std::string> lines;
    const std::vector<std::int64_t> milliohms = in_milliohms(members);
    if (!refused)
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
    const decimal vin = parse_decimal(t.vin), vout = parse_decimal(t.vout), tol = parse_decimal(t.tolerance);
    const int scale = std::max(vin.scale, vout.scale);
    const __int128 a = vin.digits * power_of_ten(scale - vin.scale);
    const __int128 b = vout.digits * power_of_ten(scale - vout.scale);
    const std::int64_t low = ohms(t.total_min) * 10, high = ohms(t.total_max) * 10;
    std::vector<pair_found> found;
    for (std::int32_t r1 : members)
        for (std::int32_t r2 : members) {
            const std::int64_t s = std::int64_t{r1} + r2;
            if (s < low || s > high)
                continue;
            const __int128 difference = a * r2 - b * s;
            const __int128 distance = difference < 0 ? -difference : difference;
            if (distance * 100 * power_of_ten(tol.scale) <= b * s * tol.digits)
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
    const decimal vin = parse_decimal(t.vin), vout = parse_decimal(t.vout);
    const int scale = std::max(vin.scale, vout.scale);
    return vin.digits * power_of_ten(scale - vin.scale) * r2 ==
           vout.digits * power_of_ten(scale - vout.scale) * (std::int64_t{r1} + r2);
}

// The pair's error in percent, "%6.2f" of its exact value rounded half to even: (a r2 - b s) / (b s).
std::string exact_error(const typed& t, std::int32_t r1, std::int32_t r2) {
    const decimal vin = parse_decimal(t.vin), vout = parse_decimal(t.vout);
    const int scale = std::max(vin.scale, vout.scale);
    const __int128 a = vin.digits * power_of_ten(scale - vin.scale);
    const __int128 b = vout.digits * power_of_ten(scale - vout.scale);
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
                const std::vector<pair_found> expected = brute_force(c, members);
                if (limit == 0 && expected.size() > 20000)
                    continue;
                const std::vector<std::string> lines = report(c, members, limit);
                const std::size_t listed =
                    limit == 0 ? expected.size() : std::min<std::size_t>(expected.size(), limit);
                const bool cut = listed < expected.size();
                if (expected.empty()) { // the closest lines that follow are held elsewhere
                    ASSERT_GE(lines.size(), 2u);
                    EXPECT_EQ(lines[1], "No pair within tolerance; the closest:");
                    continue;
                }
                ASSERT_EQ(lines.size(), 1 + listed + cut);
                for (std::size_t i = 0; i < listed; i++) {
                    ASSERT_EQ(member_at(lines[1 + i], 0), expected[i].r1) << lines[1 + i];
                    ASSERT_EQ(member_at(lines[1 + i], 10), expected[i].r2) << lines[1 + i];
                }
                if (cut) {
                    EXPECT_EQ(lines.back(), "...and " + std::to_string(expected.size() - listed) +
                                                " more within tolerance.");
                }
            }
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
        const divider_query query = {c.vin, c.vin / 2, 1, 1, 100000000, c.part_percent};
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

TEST(DividerReport, RefusedQueriesGiveTheFirstMessageThatApplies) {
    const struct {
        typed t;
        const char* message;
    } cases[] = {
        {{"5", "0", "1", "1k", "1M", "1"}, DIVIDER_BAD_VOUT},
        {{"5", "-1", "1", "1k", "1M", "1"}, DIVIDER_BAD_VOUT},
        {{"5", "5", "1", "1k", "1M", "1"}, DIVIDER_BAD_VOUT},
        {{"5", "6", "1", "x", "1M", "-1"}, DIVIDER_BAD_VOUT},
        {{"inf", "3.3", "1", "1k", "1M", "1"}, DIVIDER_BAD_VOUT},
        {{"5", "nan", "1", "1k", "1M", "1"}, DIVIDER_BAD_VOUT},
        {{"5", "3.3", "1", "", "1M", "1"}, DIVIDER_BAD_TOTALS},
        {{"5", "3.3", "1", "1k", "1e6", "1"}, DIVIDER_BAD_TOTALS},
        {{"5", "3.3", "1", "4R7", "1M", "1"}, DIVIDER_BAD_TOTALS},
        {{"5", "3.3", "1", "0", "1M", "1"}, DIVIDER_BAD_TOTALS},
        {{"5", "3.3", "1", "1k", "101M", "1"}, DIVIDER_BAD_TOTALS},
        {{"5", "3.3", "1", "2k", "1k", "-1"}, DIVIDER_BAD_TOTALS},
        {{"5", "3.3", "-0.01", "1k", "1M", "1"}, DIVIDER_BAD_TOLERANCE},
        {{"5", "3.3", "nan", "1k", "1M", "1"}, DIVIDER_BAD_TOLERANCE},
        {{"5", "3.3", "1", "1k", "1M", "-1"}, DIVIDER_BAD_TOLERANCE},
        {{"5", "3.3", "1", "1k", "1M", "100"}, DIVIDER_BAD_TOLERANCE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.t.vin << " " << c.t.vout << " " << c.t.tolerance << " " << c.t.total_min << " "
                     << c.t.total_max << " " << c.t.part_tolerance);
        divider_query query;
        const char* refused = read(c.t, query);
        ASSERT_NE(refused, nullptr);
        EXPECT_STREQ(refused, c.message);
    }
    EXPECT_STREQ(DIVIDER_BAD_VOUT, "!Divider: Vout must be above 0 and below Vin.");
    EXPECT_STREQ(DIVIDER_BAD_TOTALS,
                 "!Divider: Total min and Total max must be resistances, min not above max.");
    EXPECT_STREQ(DIVIDER_BAD_TOLERANCE,
                 "!Divider: Tolerance% must be at least 0, Part tolerance% at least 0 and below 100.");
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
        const char* refused = read_divider_query(5, 3.3, 1, c.min, c.max, 1, query);
        if (c.low > c.high) {
            EXPECT_STREQ(refused, DIVIDER_BAD_TOTALS);
            continue;
        }
        ASSERT_EQ(refused, nullptr);
        EXPECT_EQ(query.total_min, c.low);
        EXPECT_EQ(query.total_max, c.high);
    }
}

TEST(DividerReport, CsvRowsAreTheReportsNumbersWithoutPadding) {
    const std::vector<std::int32_t> members = member_list("E24");
    const std::vector<std::int64_t> milliohms = in_milliohms(members);
    divider_query query;
    ASSERT_EQ(read_divider_query(5, 3.3, 1, "1k", "1M", 1, query), nullptr);
    std::vector<std::string> rows;
    write_divider_csv_rows(query, milliohms.data(), static_cast<int>(milliohms.size()), DEFAULT_RESULT_LIMIT,
                           collect, &rows);
    EXPECT_EQ(rows.size(), report(DEFAULT, members).size() - 1);
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "5.000,3.300,1.00,1.00,5100,10000,3.3113,0.34,331.13,0.56,1.10,3.2888,3.3336"),
              rows.end());
    rows.clear();
    ASSERT_EQ(read_divider_query(5, 2.5, 50, "1", "100M", 1, query), nullptr);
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
        ASSERT_EQ(read(c, query), nullptr);
        std::vector<std::string> lines;
        write_divider_report(query, members.data(), static_cast<int>(members.size()), 3000, collect, &lines);
        ASSERT_GT(lines.size(), 2000u);
        for (std::size_t i = 1; i < lines.size() && lines[i][0] != '.'; i++) {
            const std::int32_t r1 = member_at(lines[i], 0), r2 = member_at(lines[i], 10);
            const std::int64_t MILLIOHMS_A_TENTH = 100;
            const divider_pair pair = {r1 * MILLIOHMS_A_TENTH, r2 * MILLIOHMS_A_TENTH,
                                       gives_vout_exactly(c, r1, r2)};
            const divider_figures f = figures_of(query, pair);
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
