// The table of typed texts through the fewest program's target arguments, read as Target Value
// and rescombo-cli read them.
#include "fewest_command_line.h"
#include "typed_texts.h"

#include <gtest/gtest.h>

#include <string>

TEST(FewestTypedTexts, TargetArgumentsReadAsTheTableSays) {
    for (const typed_text_case& c : TYPED_TEXTS) {
        SCOPED_TRACE(c.text);
        const char* const argv[] = {"rescombo-fewest", c.text};
        request request;
        fewest_telling telling;
        std::string text;
        const fewest_outcome outcome = read_fewest_command_line(2, argv, request, telling, text);
        if (c.target_rule) {
            EXPECT_EQ(outcome, fewest_outcome::usage_error);
            EXPECT_EQ(text.rfind("target '", 0), 0u) << text;
            EXPECT_NE(text.find(c.target_rule), std::string::npos) << text;
        } else {
            ASSERT_EQ(outcome, fewest_outcome::run) << text;
            ASSERT_EQ(request.targets.size(), 1u);
            EXPECT_EQ(request.targets[0].milliohms, c.target_milliohms);
        }
    }
}
