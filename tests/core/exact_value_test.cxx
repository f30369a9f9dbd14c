/*
 * Checks exact resistor arithmetic from the bottom up: integers of several limbs, fractions of
 * milliohms built on them, tolerance windows around a target, and the text that numbers become.
 * Small helpers turn ohms into whole milliohms, combine them and terminate the written text, so a
 * test can state its expectation as a plain figure. Expected results come from fractions worked by
 * hand, from identities such as quotient times divisor plus remainder, or from snprintf where
 * doubles are written. Random cases start from fixed seeds, so a failure repeats on the next run.
 */
#include "exact_value.h"
#include "exact_window.h"
#include "fixed_digits.h"
#include "number_text.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A reproducible stream of 32-bit words.
struct word_stream {
    std::uint64_t state;
    std::uint32_t next() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // The low bits of a generator with a power-of-two modulus repeat after short periods, so
        // the word is taken from the top. Shifting by 33 leaves 31 bits, which keeps the result
        // below 2^31.
        return static_cast<std::uint32_t>(state >> 33);
    }
};

wide_uint random_wide(word_stream& words, int limbs) {
    wide_uint a;
    for (int i = 0; i < limbs; i++)
        a.limb[i] = words.next();
    return a;
}

// The cast truncates, so adding 0.5 first rounds to the nearest milliohm: 9.9 becomes 9900 even if
// the product falls a hair short. This works for values of zero or more, not for negative ones.
exact_value ohms(double value) { return exact_member(static_cast<milliohms>(value * 1000 + 0.5)); }

exact_value parallel(double a, double b) { return in_parallel(ohms(a), ohms(b)); }

// put_exact returns the position after its last character, and the terminator is stored there by
// the caller. The sign is a separate flag because the fraction holds only a magnitude.
std::string exact_text(const wide_uint& numerator, const wide_uint& denominator, int decimals, bool negative,
                       int width = 0) {
    char text[EXACT_TEXT_MAX + 40];
    *put_exact(text, numerator, denominator, decimals, negative, width) = '\0';
    return text;
}

// A value in ohms with one decimal, as a result line shows it.
std::string shown_ohms(const exact_value& value) {
    // The fraction counts milliohms, so scaling the denominator gives ohms without a division that
    // could round: 9900/1 becomes 9900/1000, shown as 9.9.
    return exact_text(value.numerator, value.denominator * wide_uint(MILLIOHMS_PER_OHM), 1, false);
}

// The arguments 2, 6 and 4 are the fewest decimals, the most decimals and the least width: 1 shows
// as 1.00.
std::string typed_text(const typed_decimal& value) {
    char text[TYPED_TEXT_MAX + 8];
    *put_typed(text, value, 2, 6, 4) = '\0';
    return text;
}

} // namespace

// Covers each pairing of lengths up to seven limbs in which the divisor is no longer than the
// dividend. A third of the rounds keep the random divisor, the others force its top limb to 1 to 5
// or to all ones.
TEST(WideInteger, DivisionGivesQuotientAndRemainderThatRebuildTheDividend) {
    word_stream words = {12345};
    for (int dividend_limbs = 1; dividend_limbs <= 7; dividend_limbs++)
        for (int divisor_limbs = 1; divisor_limbs <= dividend_limbs; divisor_limbs++)
            for (int round = 0; round < 300; round++) {
                const wide_uint a = random_wide(words, dividend_limbs);
                wide_uint b = random_wide(words, divisor_limbs);
                // Divisors whose top limb is small or all ones take the rare correction steps.
                if (round % 3 == 1)
                    b.limb[divisor_limbs - 1] = 1 + round % 5;
                if (round % 3 == 2)
                    b.limb[divisor_limbs - 1] = UINT32_MAX;
                if (is_zero(b))
                    continue;
                wide_uint q, r;
                divide(a, b, q, r);
                SCOPED_TRACE(testing::Message()
                             << dividend_limbs << " by " << divisor_limbs << " round " << round);
                // The bound on the remainder makes the answer unique: without it a quotient of 0
                // and a remainder of a would rebuild the dividend just as well.
                ASSERT_LT(r, b);
                ASSERT_EQ(q * b + r, a);
            }
}

// Results that need more than 256 bits must stop at WIDE_MAX instead of wrapping: 2^200 squared is
// 2^400, 3 * 2^255 needs 257 bits, and 10^80 is above 2^256, about 1.16 * 10^77.
TEST(WideInteger, ProductsBeyondTheWidthSaturate) {
    const wide_uint big = shifted_left(wide_uint(1), 200);
    EXPECT_EQ(big * big, WIDE_MAX);
    EXPECT_EQ(shifted_left(wide_uint(3), 255), WIDE_MAX);
    EXPECT_EQ(times_power_of_ten(wide_uint(1), 80), WIDE_MAX);
    EXPECT_EQ(WIDE_MAX + wide_uint(1), WIDE_MAX);
    EXPECT_EQ(shifted_left(wide_uint(1), 255) * wide_uint(1), shifted_left(wide_uint(1), 255));
    EXPECT_EQ(times_power_of_ten(wide_uint(7), 19), wide_uint(7000000000000000000u) * wide_uint(10));
}

TEST(ExactValue, ParallelValuesCompareByTheirTrueFractions) {
    EXPECT_EQ(compare(parallel(22, 18), ohms(9.9)), 0);
    EXPECT_EQ(compare(parallel(28, 14), parallel(140, 10)), 0); // both 28/3
    EXPECT_LT(compare(parallel(768000, 115000), ohms(100022.651)), 0);
    // The pair is worth about 100022.65006 ohm, between the two figures it is held against.
    // Rounding it to whole milliohms would turn this line into a tie.
    EXPECT_GT(compare(parallel(768000, 115000), ohms(100022.650)), 0);
    EXPECT_EQ(compare(in_series(ohms(4700000), ohms(4.7)), ohms(4700004.7)), 0);
    EXPECT_EQ(compare(in_parallel(ohms(10), exact_member(0)), exact_member(0)), 0);
}

// Four equal members in parallel give a quarter of one, 9.9 / 4 = 2.475 Mohm, whether joined as
// two pairs or one after another. The grouping must not change how values compare.
TEST(ExactValue, NetworksOfFourLargestMembersStayExact) {
    const exact_value r = exact_member(9900000000); // 9.9 Mohm
    const exact_value quarter = exact_member(2475000000);
    const exact_value pairs = in_parallel(in_parallel(r, r), in_parallel(r, r));
    const exact_value chain = in_parallel(in_parallel(in_parallel(r, r), r), r);
    EXPECT_EQ(compare(pairs, quarter), 0);
    EXPECT_EQ(compare(chain, quarter), 0);
    EXPECT_EQ(compare_distance(pairs, chain, 2475000001), 0);
    const exact_value largest = exact_member(MEMBER_MILLIOHMS_MAX);
    const exact_value next = exact_member(MEMBER_MILLIOHMS_MAX - 1);
    const exact_value a = in_parallel(in_parallel(largest, largest), in_parallel(largest, next));
    const exact_value b = in_parallel(in_parallel(largest, next), in_parallel(largest, largest));
    EXPECT_EQ(compare(a, b), 0);
    EXPECT_GT(compare(a, in_parallel(in_parallel(next, next), in_parallel(largest, next))), 0);
    // Wide arithmetic saturates at WIDE_MAX, so a product strictly below it shows that nothing was
    // cut off.
    EXPECT_LT(a.numerator * a.denominator, WIDE_MAX);
    const exact_value mixed =
        in_series(in_parallel(largest, next), in_parallel(in_series(largest, next), next));
    EXPECT_EQ(compare(mixed, mixed), 0);
    EXPECT_LT(mixed.numerator * mixed.denominator, WIDE_MAX);
}

TEST(ExactValue, CloserDistanceComparesExactly) {
    // 300000 + (820000 | 91000) is 59.989 ohm from 381850, 330000 + 51000 + 910 is 60.000 ohm away.
    const exact_value mixed = in_series(ohms(300000), parallel(820000, 91000));
    const exact_value sum = in_series(in_series(ohms(330000), ohms(51000)), ohms(910));
    EXPECT_LT(compare_distance(mixed, sum, 381910000 - 60000), 0);
    // 10 and 12 ohm are both 1 ohm away from 11 ohm, and a tie gives 0 without favouring a side.
    EXPECT_EQ(compare_distance(ohms(10), ohms(12), 11000), 0);
    EXPECT_LT(compare_distance(ohms(0), ohms(3), -1000), 0);
}

// An order key is a 64-bit summary of a value. A smaller key promises a strictly smaller value,
// while equal keys promise equal values only if their lowest bit is clear. With that bit set, the
// exact compare has to decide.
TEST(ExactValue, OrderKeysOrderAsTheValuesDo) {
    std::vector<exact_value> values;
    for (int a : {10, 11, 12, 13, 100, 102, 105, 1000, 976000})
        for (int b : {10, 11, 12, 13, 100, 102, 105, 1000, 976000}) {
            values.push_back(parallel(a, b));
            values.push_back(in_series(ohms(a), ohms(b / 10.0)));
        }
    values.push_back(exact_member(0));
    for (const exact_value& a : values)
        for (const exact_value& b : values) {
            // The loops visit each pair in both orders, so testing ka < kb alone is enough. It
            // also follows that equal values cannot have different keys.
            const std::uint64_t ka = order_key(a), kb = order_key(b);
            if (ka < kb) {
                ASSERT_LT(compare(a, b), 0);
            }
            if (ka == kb && !(ka & 1)) {
                ASSERT_EQ(compare(a, b), 0);
            }
        }
}

// Equality is asked for without a margin, so the expected figures must themselves be rounded only
// once. The quotient for 10.2 and 9.1 is therefore written with whole numbers, which a double
// holds exactly, since 10.2 and 9.1 have no exact binary form.
TEST(ExactValue, NearestDoubleIsTheCorrectlyRoundedQuotient) {
    const struct {
        exact_value value;
        double expected;
    } cases[] = {
        {ohms(1500), 1500},
        {parallel(1, 1), 0.5},
        {in_parallel(parallel(1, 1), ohms(1)), 1.0 / 3},
        {parallel(768000, 115000), 768000.0 * 115000 / 883000},
        {parallel(10.2, 9.1), 92820000.0 / 19300000.0},
        {exact_member(0), 0},
        {exact_member(MEMBER_MILLIOHMS_MAX), MEMBER_MILLIOHMS_MAX / 1000.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearest_ohms(c.value), c.expected);
    // 2/3 milliohm: halfway cases are decided by what lies beyond the cut.
    EXPECT_EQ(nearest_ohms({wide_uint(2), wide_uint(3)}), 2.0 / 3000);
}

// 56000 and 57600 in parallel are about 28394.3662 ohm, while the edge 28366 * 1.001 is 28394.366,
// so 0.0002 ohm puts them outside. A target of 0 has a window of no width at any finite tolerance,
// and a negative or nan tolerance admits nothing.
TEST(ExactWindow, ValuesOnTheEdgeAreInsideAndAHairBeyondOutside) {
    const struct {
        const char* name;
        exact_value value;
        int target;
        double tolerance;
        bool inside;
    } cases[] = {
        {"22|18 at 10, 1 %", parallel(22, 18), 10, 1, true},
        {"90.9 at 90, 1 %", ohms(90.9), 90, 1, true},
        {"90.901 at 90, 1 %", ohms(90.901), 90, 1, false},
        {"10200+10.2 at 10200, 0.1 %", in_series(ohms(10200), ohms(10.2)), 10200, 0.1, true},
        {"56000|57600 at 28366, 0.1 %", parallel(56000, 57600), 28366, 0.1, false},
        {"383000|562000 at 227546, 0.1 %", parallel(383000, 562000), 227546, 0.1, true},
        {"10 at 10, 0 %", ohms(10), 10, 0, true},
        {"10.001 at 10, 0 %", ohms(10.001), 10, 0, false},
        {"0 at 0, 0 %", exact_member(0), 0, 0, true},
        {"1 at 0, 1e30 %", ohms(1), 0, 1e30, false},
        {"anything at 10, inf %", ohms(976000), 10, 1.0 / 0.0, true},
        {"10 at 10, -1 %", ohms(10), 10, -1, false},
        {"10 at 10, nan %", ohms(10), 10, 0.0 / 0.0, false},
        {"200 at -100, 300 %", ohms(200), -100, 300, true},
        {"200.001 at -100, 300 %", ohms(200.001), -100, 300, false},
        {"9.9 at 10, 1e-300 %", ohms(9.9), 10, 1e-300, false},
        {"976000 at 10, 1e30 %", ohms(976000), 10, 1e30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const exact_window window =
            make_exact_window(c.target * MILLIOHMS_PER_OHM, written_decimal(c.tolerance));
        EXPECT_EQ(within_window(c.value, window), c.inside);
        // The edges' keys agree with the exact tests wherever they decide alone.
        const std::uint64_t key = order_key(c.value);
        // These four lines state when a key decides alone: under low_key the value is below the
        // window, over low_key it is not, and high_key works the same way for above. Only a key
        // equal to an edge's key needs the exact test.
        EXPECT_TRUE(key >= window.low_key || below_window(c.value, window));
        EXPECT_TRUE(key <= window.high_key || above_window(c.value, window));
        EXPECT_TRUE(key <= window.low_key || !below_window(c.value, window));
        EXPECT_TRUE(key >= window.high_key || !above_window(c.value, window));
    }
}

// The window's edges are target -/+ target * tolerance / 100; their keys are those of the two
// fractions, for tolerances whose arithmetic fits 64 bits and for those that need wide integers.
TEST(ExactWindow, EdgeKeysAreTheKeysOfTheExactEdges) {
    const milliohms targets[] = {1, 999, 1000, 4700000, 123456789, 10000000000, 137438953471, -100000};
    const char* tolerances[] = {"0",
                                "0.1",
                                "1",
                                "5",
                                "20",
                                "100",
                                "250",
                                "1e-3",
                                "0.0137",
                                "3.14159265",
                                "1e-19",
                                "1e-25",
                                "1e25",
                                "7e18",
                                "123456789012345678",
                                "99.9999999999"};
    for (const milliohms target : targets) {
        for (const char* text : tolerances) {
            SCOPED_TRACE(std::to_string(target) + " mohm at " + text + " %");
            typed_decimal tolerance;
            std::string error;
            ASSERT_TRUE(read_number(text, &tolerance, &error)) << error;
            const exact_window window = make_exact_window(target, tolerance);
            // target +/- half_width / scale, over scale.
            const wide_uint magnitude(static_cast<std::uint64_t>(target < 0 ? -target : target));
            // With the window's scale as common denominator the edges are whole numbers. For 1000
            // milliohms at 1 %, half / scale is 10, so the edges are 990 and 1010 milliohms.
            const wide_uint centre = magnitude * window.scale;
            const wide_uint& half = window.half_width;
            std::uint64_t low = 0, high = 0;
            if (target >= 0) {
                high = order_key_of(centre + half, window.scale);
                // Wide integers have no negative values, so the subtraction runs only when half is
                // the smaller one. From 100 % up the lower edge counts as 0.
                low = half < centre ? order_key_of(difference(centre, half), window.scale) : 0;
            } else if (centre < half) {
                // For a negative target the upper edge is half - centre, if that is positive:
                // -100000 milliohms at 250 % reaches 150000. Otherwise both keys stay 0.
                high = order_key_of(difference(half, centre), window.scale);
            }
            EXPECT_EQ(window.low_key, low);
            EXPECT_EQ(window.high_key, high);
        }
    }
}

// A second rounding would show here: 100022.65006 taken first to 100022.65 and then, half to even,
// to one decimal gives 100022.6 instead of 100022.7.
TEST(FixedPointWriter, ExactValuesRoundOnceHalvesToEven) {
    EXPECT_EQ(shown_ohms(parallel(768000, 115000)), "100022.7");
    EXPECT_EQ(shown_ohms(in_series(ohms(4700000), ohms(4.7))), "4700004.7");
    EXPECT_EQ(shown_ohms(in_series(ohms(9100000), ohms(10.2))), "9100010.2");
    EXPECT_EQ(shown_ohms(parallel(22, 18)), "9.9");
    EXPECT_EQ(shown_ohms(ohms(0.25)), "0.2");
    EXPECT_EQ(shown_ohms(ohms(0.35)), "0.4");
    const struct {
        std::uint64_t numerator, denominator;
        int decimals;
        bool negative;
        const char* text;
    } cases[] = {
        {625, 1000, 2, false, "0.62"}, {875, 1000, 2, false, "0.88"}, {1, 100000, 2, true, "-0.00"},
        {0, 1, 2, false, "0.00"},      {2, 3, 2, true, "-0.67"},      {1, 3, 0, false, "0"},
        {5, 2, 0, false, "2"},         {7, 2, 0, false, "4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exact_text(wide_uint(c.numerator), wide_uint(c.denominator), c.decimals, c.negative),
                  c.text);
    EXPECT_EQ(exact_text(wide_uint(5), wide_uint(4), 1, false, 6), "   1.2");
    EXPECT_EQ(exact_text(times_power_of_ten(wide_uint(1), 30), wide_uint(1), 2, false),
              "1000000000000000000000000000000.00");
}

// Values on either side of 2^64 and 2^96 in numerator, denominator and quotient, and of 2^64 in
// the numerator scaled by its decimals: whichever arithmetic each takes, the digits are the same,
// halves to even alike.
TEST(FixedPointWriter, DigitsAgreeAcrossTheWidthsOfTheOperands) {
    const struct {
        // Each operand is high * 2^64 + low. Numerator 0x1, 0xffffffffffffffff over 2 is 2^64 -
        // 1/2, a tie that goes to the even 2^64. With the low word ending in fb it is 2^64 - 5/2,
        // which goes to 2^64 - 2.
        std::uint64_t numerator_high, numerator_low, denominator_high, denominator_low;
        int decimals;
        const char* text;
    } cases[] = {
        {0xffffffff, 0xffffffffffffffff, 0x0, 0x3, 2, "26409387504754779197847983445.00"},
        {0xffffffff, 0xffffffffffffffff, 0x0, 0x1, 0, "79228162514264337593543950335"},
        {0xffffffff, 0xffffffffffffffff, 0x0, 0xc000000000000001, 8, "5726623061.33333333"},
        {0x100000000, 0x0, 0x0, 0xc000000000000001, 8, "5726623061.33333333"},
        {0x100000000, 0x1, 0x0, 0xc000000000000001, 8, "5726623061.33333333"},
        {0xffffffff, 0xffffffffffffffff, 0x3, 0x1, 8, "1431655765.33333333"},
        {0x773594, 0x100000000000000, 0x0, 0xc800000000000000, 2, "10000000.00"},
        {0x773594, 0x300000000000000, 0x0, 0xc800000000000000, 2, "10000000.02"},
        {0xee6b28, 0x600000000000000, 0x1, 0x9000000000000000, 2, "10000000.02"},
        {0x1dcd6500, 0x4000000000000000, 0x0, 0x8000000000000000, 0, "1000000000"},
        {0x3b9aca00, 0x8000000000000000, 0x1, 0x0, 0, "1000000000"},
        {0x1, 0xffffffffffffffff, 0x0, 0x2, 0, "18446744073709551616"},
        {0x1, 0xfffffffffffffffb, 0x0, 0x2, 0, "18446744073709551614"},
        {0x0, 0x28f5c28f5c28f5c, 0x0, 0x3, 2, "61489146912365172.00"},
        {0x0, 0x28f5c28f5c28f5d, 0x0, 0x3, 2, "61489146912365172.33"},
        {0x0, 0x51eb851eb851eb9, 0x0, 0x2, 2, "184467440737095516.50"},
        {0x0, 0x199999999999999e, 0x0, 0xa, 1, "184467440737095516.6"},
        {0x5, 0x1, 0x1, 0x2, 8, "5.00000000"},
        {0x6, 0xffffffffffffffff, 0x2, 0x0, 8, "3.50000000"},
        {0x1, 0x1, 0x2, 0x2, 0, "0"},
        {0x3, 0x3, 0x2, 0x2, 0, "2"},
        {0x0, 0xffffffffffffffff, 0x0, 0x1, 0, "18446744073709551615"},
        {0x2, 0xfffffffffffffffe, 0x0, 0x3, 0, "18446744073709551615"},
    };
    const auto wide = [](std::uint64_t high, std::uint64_t low) {
        return shifted_left(wide_uint(high), 64) + wide_uint(low);
    };
    for (const auto& c : cases)
        EXPECT_EQ(exact_text(wide(c.numerator_high, c.numerator_low),
                             wide(c.denominator_high, c.denominator_low), c.decimals, false),
                  c.text)
            << c.text;
}

TEST(FixedPointWriter, DoublesAsPrintfWritesThem) {
    for (double value : {5.445, 3.3 * 3.3 / 2000 * 1000, 0.125, 0.135, 1089.0, 161.39, -0.004, 0.0, -0.0,
                         1e-300, 123456789.005, 9.995, 1e40}) {
        char expected[200];
        std::snprintf(expected, sizeof expected, "%6.2f", value);
        char text[200];
        *put_double(text, value, 2, 6) = '\0';
        EXPECT_STREQ(text, expected) << value;
    }
    char text[8];
    // Infinity gives a null result instead of an end position, so a caller that may pass one has
    // to check before storing the terminator.
    EXPECT_EQ(put_double(text, 1.0 / 0.0, 2, 6), nullptr);
}

// Figures near a halfway case take the exact path, the rest a shortcut: both must agree with printf,
// over report-sized figures at every decimal count the reports use.
TEST(FixedPointWriter, DoublesNearAndFarFromHalfwayAsPrintfWritesThem) {
    std::uint64_t state = 12345;
    for (int i = 0; i < 200000; i++) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const int decimals = static_cast<int>(state >> 61) % 5;
        // A whole number of up to 20 bits plus one half, scaled down, lands on a tie or as near as
        // a double can get: 123 with 2 decimals gives 1.235.
        const double halfway = (static_cast<double>(state >> 40 & 0xfffff) + 0.5) / std::pow(10.0, decimals);
        const double value = i % 2 ? halfway : static_cast<double>(state >> 11) / 0x1p33;
        char expected[200], text[200];
        std::snprintf(expected, sizeof expected, "%*.*f", 9, decimals, value);
        *put_double(text, value, decimals, 9) = '\0';
        ASSERT_STREQ(text, expected) << value << " with " << decimals << " decimals";
    }
}

// Random significands at every scale a power or a voltage can take, and binary fractions that lie
// exactly halfway between two last digits, at every number of decimals.
TEST(FixedPointWriter, DoublesAtEveryScaleAsPrintfWritesThem) {
    word_stream words = {777};
    std::vector<double> values;
    for (int exponent = -40; exponent <= 80; exponent++)
        for (int round = 0; round < 20; round++) {
            // The first word reaches up to bit 51, the second fills the bits below, and bit 52 is
            // forced on. The significand thus has exactly 53 bits and converts to double without
            // rounding.
            const std::uint64_t significand = (std::uint64_t{words.next()} << 21 ^ words.next()) | 1ull << 52;
            const double value = std::ldexp(static_cast<double>(significand), exponent - 52);
            values.push_back(round % 2 ? -value : value);
        }
    // 4503599627370495 is 2^52 - 1, where neighbouring doubles are 0.5 apart: adding 0.5 is exact
    // there, while the smaller fractions get rounded to such a step.
    for (double whole : {0.0, 1.0, 2.0, 161.0, 1089.0, 123456789.0, 4503599627370495.0})
        for (double half : {0.5, 0.25, 0.125, 0.375, 0.0625, 0.03125, 0.005, 0.015625})
            values.push_back(whole + half);
    for (double value : values)
        for (int decimals = 0; decimals <= 8; decimals++) {
            char expected[400];
            std::snprintf(expected, sizeof expected, "%7.*f", decimals, value);
            char text[400];
            *put_double(text, value, decimals, 7) = '\0';
            ASSERT_STREQ(text, expected) << decimals << " decimals";
        }
}

// A number as typed, with the decimals it has between 2 and 6, rounded once there: halfway to the
// even digit.
TEST(FixedPointWriter, TypedNumbersShowTheDecimalsTheyNeed) {
    // 12.3456785 and 12.3456775 are both ties at the sixth decimal and both go to 12.345678.
    // 0.00000250001 lies just past a tie and goes up to 0.000003.
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"1", "1.00"},
        {"0.004", "0.004"},
        {"0.1", "0.10"},
        {"12.3456789", "12.345679"},
        {"12.3456785", "12.345678"},
        {"12.3456775", "12.345678"},
        {"0.0000025", "0.000002"},
        {"0.00000250001", "0.000003"},
        {"1e-7", "0.000000"},
        {"5e-7", "0.000000"},
        {"1.5e-6", "0.000002"},
        {"1e30", "1000000000000000000000000000000.00"},
        {"1e50", "100000000000000000000000000000000000000000000000000.00"},
        {"-1", "-1.00"},
    };
    for (const auto& c : cases) {
        typed_decimal value;
        ASSERT_TRUE(read_number(c.typed, &value, nullptr)) << c.typed;
        EXPECT_EQ(typed_text(value), c.text) << c.typed;
    }
    // The second and third members mark infinity and nan. Either is written as a word padded to
    // the width of 4, without decimals.
    EXPECT_EQ(typed_text({false, true, false, 0, 0}), " inf");
    EXPECT_EQ(typed_text({false, false, true, 0, 0}), " nan");
}
