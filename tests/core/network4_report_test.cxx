/*
 * Checks how power is shared among four resistors and how a network of them is printed. The
 * networks come from network_of; the power tests hold network4_powers first against the total the
 * network draws, then against a circuit worked by hand. The line tests give such networks to
 * format_network4_line and compare the text character by character, and a last one drives the
 * voltage so high that each power runs to hundreds of digits.
 */
#include "network4_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

network4 network_of(network4_form form, milliohms r1, milliohms r2, milliohms r3, milliohms r4) {
    network4 net = {form, {r1, r2, r3, r4}, {}};
    // Computed from the members just stored, so the value cannot disagree with the form or with
    // the order of the members.
    net.value = network4_value(form, net.r);
    return net;
}

const milliohms K = 1000 * MILLIOHMS_PER_OHM;

TEST(FourResistorPowers, AddUpToTheVoltageSquaredOverTheNetwork) {
    const double voltage = 12;
    for (int f = 0; f < NETWORK4_FORM_COUNT; f++) {
        const network4_form form = static_cast<network4_form>(f);
        SCOPED_TRACE(network4_form_text(form));
        // In series these make 82.3 kilohms, so 12 V gives 144 / 82300 W, about 1.75 mW; all in
        // parallel they draw about 68 mW.
        const network4 net = network_of(form, 47 * K, 22 * K, 10 * K, 3300 * MILLIOHMS_PER_OHM);
        double power_mw[4];
        network4_powers(net, voltage, power_mw);
        const double network_ohms = nearest_ohms(net.value);
        const double sum = power_mw[0] + power_mw[1] + power_mw[2] + power_mw[3];
        // The bound is relative to the sum, since the total differs widely from form to form.
        EXPECT_NEAR(sum, voltage * voltage / network_ohms * 1000, 1e-9 * sum);
        // The sum alone would still hold if one negative power were made up for by another.
        for (double p : power_mw)
            EXPECT_GT(p, 0);
    }
}

// A right sum does not show that each power went to the right member. Here 100 ohms takes 250 mW
// in one branch and 62.5 mW in the other, so the share has to follow the current of the branch.
TEST(FourResistorPowers, FollowTheCircuitOfEachForm) {
    // 10 V across (100 + 100) | (300 + 100): 250 mW in each 100 of the first pair; the second pair
    // carries 25 mA: 187.5 mW in 300 and 62.5 mW in 100.
    const network4 net =
        network_of(SERIES_PAIRS_IN_PARALLEL, 100 * MILLIOHMS_PER_OHM, 100 * MILLIOHMS_PER_OHM,
                   300 * MILLIOHMS_PER_OHM, 100 * MILLIOHMS_PER_OHM);
    double power_mw[4];
    network4_powers(net, 10, power_mw);
    EXPECT_DOUBLE_EQ(power_mw[0], 250);
    EXPECT_DOUBLE_EQ(power_mw[1], 250);
    EXPECT_DOUBLE_EQ(power_mw[2], 187.5);
    EXPECT_DOUBLE_EQ(power_mw[3], 62.5);
}

struct line_case {
    network4 net;
    int target;
    double voltage;
    const char* line;
};

class FourResistorLine : public testing::TestWithParam<line_case> {};

TEST_P(FourResistorLine, ShowsExactDigitsAndEveryPower) {
    const line_case c = GetParam();
    char line[NETWORK4_LINE_SIZE];
    format_network4_line(line, c.net, c.target * MILLIOHMS_PER_OHM, c.voltage);
    EXPECT_EQ(std::string(line), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FourResistorLine,
    testing::Values(
        // 500 + 5.15 = 505.15 exactly, shown 505.2 (the double nearest it is below the half).
        line_case{network_of(PARALLEL_PAIRS_IN_SERIES, 1000 * MILLIOHMS_PER_OHM, 1000 * MILLIOHMS_PER_OHM,
                             10300, 10300),
                  505, 3.3,
                  "(R1|R2)+(R3|R4)    1000    1000    10.3    10.3      505.2   err=  0.03%   10.67mW  "
                  "10.67mW   0.11mW   "
                  "0.11mW"},
        // Tenths shown in their column; 1000 + 47 | 14.9 = 1011.3134...
        line_case{
            network_of(SERIES_WITH_PARALLEL_NEST, 1000 * MILLIOHMS_PER_OHM, 47 * MILLIOHMS_PER_OHM, 10200,
                       4700),
            1008, 1,
            "R1+(R2|(R3+R4))    1000      47    10.2     4.7     1011.3   err=  0.33%    0.98mW   0.00mW   "
            "0.01mW   0.00mW"},
        // Below the target: a sign; large values and powers widen the line.
        line_case{
            network_of(PARALLEL_OF_FOUR, 9100 * K, 9100 * K, 9100 * K, 9100 * K), 3000000, 1000,
            "R1|R2|R3|R4     9100000 9100000 9100000 9100000   2275000.0   err=-24.17%  109.89mW 109.89mW "
            "109.89mW 109.89mW"},
        line_case{network_of(SERIES_OF_FOUR, 9100 * K, 9100 * K, 9100 * K, 9100 * K), 1, 1e9,
                  "R1+R2+R3+R4     9100000 9100000 9100000 9100000   36400000.000   err=3639999900.00%  "
                  "6868131868131.87mW 6868131868131.87mW 6868131868131.87mW 6868131868131.87mW"}));

TEST(FourResistorReportLines, AreNeverCutWhateverTheVoltage) {
    const network4 net = network_of(SERIES_OF_FOUR, 10 * MILLIOHMS_PER_OHM, 10 * MILLIOHMS_PER_OHM,
                                    10 * MILLIOHMS_PER_OHM, 10 * MILLIOHMS_PER_OHM);
    char line[NETWORK4_LINE_SIZE];
    // 2.5e152 V across each 10 ohm member: 6.25e306 mW, 307 digits.
    format_network4_line(line, net, 40 * MILLIOHMS_PER_OHM, 1e153);
    const std::string text = line;
    const std::string power = text.substr(text.rfind(' ') + 1);
    // The last column is 307 digits, then a point with two decimals, then "mW": 312 characters.
    // Only the leading digits are compared next, because a double does not hold 6.25e306 to its
    // last digit.
    EXPECT_EQ(power.size(), 307 + 3 + 2) << text;
    EXPECT_EQ(power.substr(0, 3), "625");
}

} // namespace
