// The table of typed texts through rescombo-cli: each text as a target argument and as the
// --tolerance option, read as every other front end reads it.
#include "cli_run.h"
#include "lookup_report.h"
#include "query_text.h"
#include "typed_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

// What the command line says after the target for each rule of the core.
const std::map<std::string, std::string> TARGET_WORDING = {
    {RULE_NOT_A_RESISTANCE, "is not a resistance"},
    {RULE_FINER_THAN_A_MILLIOHM, "is finer than a milliohm"},
    {RULE_OUT_OF_RANGE, "is outside 0.001 to 100000000 ohms"},
    {RULE_UNIT_APART, "has its unit apart from its value"},
};

std::string header(const char* label, milliohms target, double tolerance) {
    char line[LINE_BUFFER_SIZE];
    format_lookup_header(line, true, label, target, written_decimal(tolerance), 3.3, "");
    return line;
}

// The words a refusal shows: the first, or with a unit apart the first two.
std::string refused_words(const std::string& text, const char* rule) {
    std::istringstream words(text);
    std::string first, second;
    words >> first >> second;
    return rule == std::string(RULE_UNIT_APART) ? first + " " + second : first;
}

} // namespace

TEST(CliTypedTexts, TargetArgumentsReadAsTheTableSays) {
    for (const typed_text_case& c : TYPED_TEXTS) {
        SCOPED_TRACE(c.text);
        const cli_result result = run_cli({c.text});
        if (c.target_rule) {
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(lines_of(result.err).at(0), "rescombo-cli: target '" +
                                                      refused_words(c.text, c.target_rule) + "' " +
                                                      TARGET_WORDING.at(c.target_rule) +
                                                      (c.target_rule == std::string(RULE_NOT_A_RESISTANCE)
                                                           ? " (write it as 4700, 4k7, 4.7k or 2M2)"
                                                           : ""));
        } else {
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(lines_of(result.out).at(0), header(c.target_label, c.target_milliohms, 1));
        }
    }
}

TEST(CliTypedTexts, ToleranceOptionReadsAsTheTableSays) {
    for (const typed_text_case& c : TYPED_TEXTS) {
        SCOPED_TRACE(c.text);
        const cli_result result = run_cli({"-t", c.text, "1200"});
        if (c.number_rule) {
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(lines_of(result.err).at(0),
                      "rescombo-cli: -t " + std::string(c.text) + " is " + c.number_rule);
        } else {
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(lines_of(result.out).at(0), header("", 1200 * MILLIOHMS_PER_OHM, c.number));
        }
    }
}
