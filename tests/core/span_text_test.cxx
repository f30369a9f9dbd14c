// The span of a series as typed: LOWER-UPPER in resistance words, read exactly, every other text
// refused with the list of what is allowed.
#include "span_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The powers are exponents of ten in ohms: "0.1k-.1M" is 100 ohms to 100k, so 2 and 5. Either
// decimal sign, leading or trailing zeros and a unit letter in place of the point all lead to the
// same power.
TEST(SpanText, ReadsEachEndInAnyResistanceWordOfItsPower) {
    const struct {
        const char* text;
        int lower_power;
        int upper_power;
    } cases[] = {
        {"0.1-10M", -1, 7}, {"0R1-10M", -1, 7},  {"R1-10M", -1, 7},       {".1-10M", -1, 7},
        {"0,1-10M", -1, 7}, {"R10-1M", -1, 6},   {"0.10-100k", -1, 5},    {"1-10M", 0, 7},
        {"1R-1M", 0, 6},    {"1R0-1M", 0, 6},    {"1.000-1M", 0, 6},      {"10-1M", 1, 6},
        {"010-1M0", 1, 6},  {"10R-1000k", 1, 6}, {"100R-100k", 2, 5},     {"100-100000", 2, 5},
        {"0.1k-.1M", 2, 5}, {"1k-1M", 3, 6},     {"1000-10000000", 3, 7}, {"1K-10M", 3, 7},
        {"1k0-10M0", 3, 7}, {"1r0-1M", 0, 6},    {"k1-1M", 2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        value_span span = DEFAULT_SPAN;
        std::string error;
        ASSERT_TRUE(read_span(c.text, &span, &error)) << error;
        EXPECT_EQ(span.lower_power, c.lower_power);
        EXPECT_EQ(span.upper_power, c.upper_power);
    }
}

TEST(SpanText, RefusesAnythingElseWithTheEndsAllowed) {
    // Besides malformed words, the list holds well-formed values that are no permitted end: 10k as
    // the lower one, 10k as the upper one, and 1000001, a single ohm off 1M.
    const char* const refused[] = {
        "",       "-",      "10",     "1M",       "10-",    "-1M",     "10 - 1M",  " 10-1M",
        "10-1M ", "2-10M",  "10-2M",  "10-100M",  "10-10k", "0.01-1M", "10k-1M",   "1M-10M",
        "10-1m",  "1m-1M",  "0-1M",   "00-1M",    "R-1M",   "1.-1M",   "1,5-1M",   "10-1M-10M",
        "+10-1M", "1e1-1M", "10-1MΩ", "10ohm-1M", "1k1-1M", "10--1M",  "10R0R-1M", "10-1000001",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        // Starts from a span other than the default, so that a reader which resets its output on
        // refusal is caught too.
        value_span span = {2, 5};
        std::string error;
        EXPECT_FALSE(read_span(text, &span, &error));
        EXPECT_EQ(error, "not from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms (as 0.1-10M)");
        EXPECT_EQ(span, (value_span{2, 5})) << "left as it was";
    }
}

TEST(SpanText, WritesEverySpanOfferedInWordsItReadsBack) {
    EXPECT_EQ(span_text(DEFAULT_SPAN), "10-1M");
    EXPECT_EQ(span_text({-1, 7}), "0.1-10M");
    EXPECT_EQ(span_text({3, 5}), "1k-100k");
    const std::vector<value_span> spans = offered_spans();
    // Five lower ends (powers -1 to 3) times three upper ends (5 to 7) give 15; the highest lower
    // end is below the lowest upper one, so every pairing is a valid span.
    ASSERT_EQ(spans.size(), 15u);
    EXPECT_EQ(spans.front(), (value_span{-1, 5}));
    EXPECT_EQ(spans.back(), (value_span{3, 7}));
    for (const value_span span : spans) {
        value_span read = {};
        // No error text is asked for here, so the reader gets a null pointer for it.
        ASSERT_TRUE(read_span(span_text(span), &read, nullptr)) << span_text(span);
        EXPECT_EQ(read, span);
    }
}
