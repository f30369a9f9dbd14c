/*
 * Holds the readers of typed text to exact results. A shared table first puts each text through
 * the target, import line, parts and number readers, with the expected outcome of each stated
 * separately, because one may accept what another refuses. The later tests go down to the decimal
 * itself: how it is read into digits and a power of ten, compared, and turned into a double. The
 * divider fields come last, checked both for the refusal they report and for the decimals and
 * milliohms they deliver.
 */
#include "divider_fields.h"
#include "import_file.h"
#include "number_text.h"
#include "parts_file.h"
#include "resistance_text.h"
#include "target_value.h"
#include "typed_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// In a row, a null rule means that the reader concerned must accept the text; otherwise the rule
// is the reason it must give. The import reader has no rule column and is judged by its value
// alone.
TEST(TypedTexts, EveryCoreReaderGivesTheTableRow) {
    for (const typed_text_case& c : TYPED_TEXTS) {
        SCOPED_TRACE(c.text);
        typed_target target{0, ""};
        text_refusal refused;
        if (c.target_rule) {
            EXPECT_FALSE(read_target_text(c.text, 100, &target, &refused));
            EXPECT_EQ(refused.rule, c.target_rule);
        } else {
            ASSERT_TRUE(read_target_text(c.text, 100, &target, &refused)) << refused.rule;
            EXPECT_EQ(target.milliohms, c.target_milliohms);
            EXPECT_EQ(target.label, c.target_label);
        }

        std::int64_t milliohms = 0;
        std::string label;
        const import_line kind = scan_import_line(c.text, milliohms, label);
        // Zero milliohms in the row marks a line the import must skip, so a row cannot expect a
        // target of zero.
        EXPECT_EQ(kind, c.import_milliohms ? import_line::target : import_line::skipped);
        if (c.import_milliohms) {
            EXPECT_EQ(milliohms, c.import_milliohms);
            EXPECT_EQ(label, c.import_label);
        }

        std::vector<std::int64_t> part_values;
        std::string error;
        // The text is passed as the whole content of a parts list, with its length, and has to
        // give exactly one part.
        const bool part = read_parts_text("kit", c.text, std::strlen(c.text), part_values, error);
        if (c.part_rule) {
            EXPECT_FALSE(part);
            // Only the rule between its colons is looked for, which leaves the rest of the message
            // free to change.
            EXPECT_NE(error.find(std::string(": ") + c.part_rule + ": "), std::string::npos) << error;
        } else {
            ASSERT_TRUE(part) << error;
            EXPECT_EQ(part_values, std::vector<std::int64_t>{c.part_milliohms});
        }

        typed_decimal number = {};
        std::string rule;
        if (c.number_rule) {
            EXPECT_FALSE(read_number_at_least_0(c.text, &number, &rule));
            EXPECT_EQ(rule, c.number_rule);
        } else {
            ASSERT_TRUE(read_number_at_least_0(c.text, &number, &rule)) << rule;
            // Compared for exact equality, not within a tolerance: the conversion has to give the
            // very double written in the table.
            EXPECT_EQ(decimal_double(number), c.number);
        }
    }
}

// The value is kept as the decimal typed: digits and a power of ten, never through a double.
TEST(NumberText, KeepsTheDecimalTypedOrNamesTheRuleBroken) {
    // The value is digits times ten to the exponent, with trailing zeros moved into the exponent:
    // "+1200" is 12 and 2, "-2.50" is 25 and -1. Zero loses its sign and is accepted with any
    // exponent, whereas 1e400 is refused as not finite. Nineteen significant digits are kept, and
    // a twentieth is refused, not rounded away.
    const struct {
        const char* text;
        bool negative;
        std::uint64_t digits;
        int exponent;
        const char* rule; // of read_number, or null
    } cases[] = {
        {"0.1", false, 1, -1, nullptr},
        {"0,1", false, 1, -1, nullptr},
        {"  3.3\t", false, 33, -1, nullptr},
        {"-2.50", true, 25, -1, nullptr},
        {"+1200", false, 12, 2, nullptr},
        {"1e-3", false, 1, -3, nullptr},
        {"1.5E+3", false, 15, 2, nullptr},
        {".5", false, 5, -1, nullptr},
        {"5.", false, 5, 0, nullptr},
        {"007", false, 7, 0, nullptr},
        {"-0", false, 0, 0, nullptr},
        {"0e99999999999", false, 0, 0, nullptr},
        {"1234567890123456789", false, 1234567890123456789u, 0, nullptr},
        {"12345678901234567891", false, 0, 0, "more than 19 significant digits"},
        {"1e400", false, 0, 0, RULE_NOT_FINITE},
        {"1e99999999999999", false, 0, 0, RULE_NOT_FINITE},
        {"", false, 0, 0, RULE_NOT_A_NUMBER},
        {" ", false, 0, 0, RULE_NOT_A_NUMBER},
        {".", false, 0, 0, RULE_NOT_A_NUMBER},
        {"1.2.3", false, 0, 0, RULE_NOT_A_NUMBER},
        {"1,200.5", false, 0, 0, RULE_NOT_A_NUMBER},
        {"1 2", false, 0, 0, RULE_NOT_A_NUMBER},
        {"1e", false, 0, 0, RULE_NOT_A_NUMBER},
        {"1e+", false, 0, 0, RULE_NOT_A_NUMBER},
        {"1e3.5", false, 0, 0, RULE_NOT_A_NUMBER},
        {"--1", false, 0, 0, RULE_NOT_A_NUMBER},
        {"inf", false, 0, 0, RULE_NOT_A_NUMBER},
        {"nan", false, 0, 0, RULE_NOT_A_NUMBER},
        {"0x10", false, 0, 0, RULE_NOT_A_NUMBER},
        {"five", false, 0, 0, RULE_NOT_A_NUMBER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every field starts out wrong on purpose: a successful read has to clear the flags and
        // replace the 99s, and a refused one has to leave them standing.
        typed_decimal value = {true, true, true, 99, 99};
        std::string rule;
        if (c.rule) {
            EXPECT_FALSE(read_number(c.text, &value, &rule));
            EXPECT_EQ(rule, c.rule);
            EXPECT_EQ(value.digits, 99u) << "left as it was";
        } else {
            ASSERT_TRUE(read_number(c.text, &value, &rule)) << rule;
            EXPECT_EQ(value.negative, c.negative);
            EXPECT_FALSE(value.infinite || value.not_a_number);
            EXPECT_EQ(value.digits, c.digits);
            // Zero is the same value with any exponent, so the exponent is checked only for other
            // numbers.
            if (c.digits) {
                EXPECT_EQ(value.exponent, c.exponent);
            }
        }
    }
}

// Some pairs could not be told apart as doubles: 4.999999999999999999 would round to 5, and 1e-400
// would become 0. Zero and minus zero count as equal.
TEST(NumberText, DecimalsCompareByTheirExactValues) {
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"0.1", "0.10", 0},   {"1e2", "100", 0},  {"3.3", "5", -1},
        {"-1", "0", -1},      {"-2", "-1", -1},   {"0", "-0", 0},
        {"99.99", "100", -1}, {"1e-400", "0", 1}, {"5", "4.999999999999999999", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        typed_decimal a, b;
        ASSERT_TRUE(read_number(c.a, &a, nullptr));
        ASSERT_TRUE(read_number(c.b, &b, nullptr));
        EXPECT_EQ(compare_decimals(a, b), c.order);
        // The swapped call must give the exact opposite, so the result has to be -1, 0 or 1 and
        // not just any number of the right sign.
        EXPECT_EQ(compare_decimals(b, a), -c.order);
    }
}

// The double of a decimal is the one strtod gives for its text, on both sides of the limits of
// exact digits (2^53) and exact powers of ten (10^22) that a quicker path relies on.
TEST(NumberText, DecimalToDoubleIsTheNearestAsStrtodReadsIt) {
    // 9007199254740992 is 2^53, and the next integer has no double of its own. The exponents 22
    // and 23, and -22 and -23, lie on either side of the power limit; 1e-320 is a subnormal
    // result, and the 20-digit row is the largest 64-bit value.
    const struct {
        std::uint64_t digits;
        int exponent;
    } cases[] = {{1, -1},
                 {5, -1},
                 {1, -3},
                 {3, 0},
                 {33, -1},
                 {9007199254740992, 0},
                 {9007199254740993, -5},
                 {9007199254740991, -22},
                 {123456789, 22},
                 {123456789, 23},
                 {7, -22},
                 {7, -23},
                 {18446744073709551615ull, -10},
                 {1, 308},
                 {1, -320},
                 {0, 5}};
    for (const auto& c : cases) {
        for (bool negative : {false, true}) {
            // Built field by field and not through read_number, which refuses more than 19 digits
            // and drops the sign of zero; two of the cases here need just those.
            const typed_decimal value = {negative, false, false, c.digits, c.exponent};
            const std::string text = std::string(negative ? "-" : "") + std::to_string(c.digits) + "e" +
                                     std::to_string(c.exponent);
            SCOPED_TRACE(text);
            const double expected = std::strtod(text.c_str(), nullptr);
            const double got = decimal_double(value);
            EXPECT_EQ(got, expected);
            // Minus zero equals zero under ==, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(got), std::signbit(expected));
        }
    }
}

// The field names are supplied by the caller and come back in the refusal, so each front end can
// report its own wording. A rule that involves two fields quotes the other one by name and typed
// text: Vout "5.0" against Vin "5" gives "not below Vin 5", as equal values are refused too. A
// minimum above the maximum is blamed on Min.
TEST(DividerFields, FirstFieldRefusedIsNamedWithItsTextAndRule) {
    const divider_texts names = {"Vin", "Vout", "Tol", "Min", "Max", "Part"};
    // The texts stand in the order of the names above: the two voltages, the tolerance, the
    // smallest and largest total, and the part tolerance.
    const struct {
        divider_texts texts;
        const char* field; // null: read
        const char* rule;
    } cases[] = {
        {{"5", "3,3", "0,5", "1k", "1M", "1"}, nullptr, nullptr},
        {{" 12 ", "3", "1e-1", "4,7k", "470000 ohm", "0"}, nullptr, nullptr},
        {{"five", "3.3", "1", "1k", "1M", "1"}, "Vin", RULE_NOT_A_NUMBER},
        {{"1e400", "3.3", "1", "1k", "1M", "1"}, "Vin", RULE_NOT_FINITE},
        {{"5", "", "1", "1k", "1M", "1"}, "Vout", RULE_NOT_A_NUMBER},
        {{"5", "0", "1", "1k", "1M", "1"}, "Vout", "not above 0"},
        {{"5", "5.0", "1", "1k", "1M", "1"}, "Vout", "not below Vin 5"},
        {{"5", "3", "1", "47 k", "1M", "1"}, "Min", RULE_UNIT_APART},
        {{"5", "3", "1", "0.0005", "1M", "1"}, "Min", "finer than a milliohm"},
        {{"5", "3", "1", "0", "1M", "1"}, "Min", "below 0.001"},
        {{"5", "3", "1", "1k", "101M", "1"}, "Max", "above 100M"},
        {{"5", "3", "1", "1k", "x", "1"}, "Max", RULE_NOT_A_RESISTANCE},
        {{"5", "3", "1", "2k", "1k", "1"}, "Min", "above Max 1k"},
        {{"5", "3", "-1", "1k", "1M", "1"}, "Tol", RULE_BELOW_0},
        {{"5", "3", "1", "1k", "1M", "100"}, "Part", "not below 100"},
        {{"5", "3", "1", "1k", "1M", "99,99"}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.vin + "/" + c.texts.vout + "/" + c.texts.total_min + "/" +
                     c.texts.part_tolerance);
        divider_query query = {};
        field_refusal refused;
        const bool read = read_divider_fields(c.texts, names, &query, &refused);
        if (!c.field) {
            EXPECT_TRUE(read) << refused.field << " " << refused.rule;
            // For an accepted row only the success is checked here; the values read are the
            // subject of the next test.
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(refused.field, c.field);
        EXPECT_EQ(refused.rule, c.rule);
    }
}

TEST(DividerFields, ValuesAreTheDecimalsTyped) {
    const divider_texts names = {"a", "b", "c", "d", "e", "f"};
    divider_query query = {};
    ASSERT_TRUE(read_divider_fields({"12", "0,8", "0,5", "4,7k", "470k", "0.1"}, names, &query, nullptr));
    // Comparing digits and exponent, not a double, shows that "0,8" is kept as 8 and -1 with no
    // binary rounding on the way.
    const auto digits_and_exponent = [](const typed_decimal& value) {
        return std::make_pair(value.digits, value.exponent);
    };
    // The expected digits are spelled as std::uint64_t so that both pairs have the same type.
    EXPECT_EQ(digits_and_exponent(query.vin), std::make_pair(std::uint64_t{12}, 0));
    EXPECT_EQ(digits_and_exponent(query.vout), std::make_pair(std::uint64_t{8}, -1));
    EXPECT_EQ(digits_and_exponent(query.tolerance_percent), std::make_pair(std::uint64_t{5}, -1));
    // The totals are resistances and arrive in milliohms, not as decimals: "4,7k" is 4700 ohms, or
    // 4700000.
    EXPECT_EQ(query.total_min, 4700 * MILLIOHMS_PER_OHM);
    EXPECT_EQ(query.total_max, 470000 * MILLIOHMS_PER_OHM);
    EXPECT_EQ(digits_and_exponent(query.part_tolerance_percent), std::make_pair(std::uint64_t{1}, -1));
}
