#include "target_value.h"

#include <gtest/gtest.h>

#include <string>

TEST(TargetValue, ResistanceWordsAreReadOrRefusedWithTheirReason) {
    const struct {
        const char* text;
        long ohms;           // when read
        const char* refused; // the log line, or null
        const char* label;
    } cases[] = {
        {"4700", 4700, nullptr, ""},
        {"04700", 4700, nullptr, ""},
        {"4k7", 4700, nullptr, ""},
        {"4.7k", 4700, nullptr, ""},
        {"47K", 47000, nullptr, ""},
        {"1M", 1000000, nullptr, ""},
        {"2M2", 2200000, nullptr, ""},
        {"470R", 470, nullptr, ""},
        {"1k00", 1000, nullptr, ""},
        {"1200.0", 1200, nullptr, ""},
        {"1", 1, nullptr, ""},
        {"10999999", 10999999, nullptr, ""},
        {"  1200 R17  ", 1200, nullptr, "R17"},
        {"1200\tR17 more words", 1200, nullptr, "R17"},
        {"", 0, "!Target Value: empty.", ""},
        {" \t ", 0, "!Target Value: empty.", ""},
        {"4k7x", 0, "!Target Value: not a resistance: 4k7x", ""},
        {"-1200", 0, "!Target Value: not a resistance: -1200", ""},
        {"+1200", 0, "!Target Value: not a resistance: +1200", ""},
        {"1e3", 0, "!Target Value: not a resistance: 1e3", ""},
        {"0x1F", 0, "!Target Value: not a resistance: 0x1F", ""},
        {"R17 1200", 0, "!Target Value: not a resistance: R17", ""},
        {"12\x01\x7F", 0, "!Target Value: not a resistance: 12??", ""},
        {"4R7", 0, "!Target Value: not whole ohms: 4R7", ""},
        {"1200.5 x", 0, "!Target Value: not whole ohms: 1200.5", ""},
        {"4.75", 0, "!Target Value: not whole ohms: 4.75", ""},
        {"0", 0, "!Target Value: outside 1 to 10999999 ohms: 0", ""},
        {"11M", 0, "!Target Value: outside 1 to 10999999 ohms: 11M", ""},
        {"99999999999", 0, "!Target Value: outside 1 to 10999999 ohms: 99999999999", ""},
        {"123456789012345678901234567890", 0,
         "!Target Value: outside 1 to 10999999 ohms: 12345678901234567890", ""},
        {"abcdefghijklmnopqrs\xC3\xA9x", 0, "!Target Value: not a resistance: abcdefghijklmnopqrs", ""},
        {"abcdefghijklmnopqr\xC3\xA9x", 0, "!Target Value: not a resistance: abcdefghijklmnopqr\xC3\xA9", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        typed_target target{-1, "unchanged"};
        text_refusal refused;
        const bool read = read_target_text(c.text, 100, &target, &refused);
        if (c.refused) {
            EXPECT_FALSE(read);
            EXPECT_EQ(refused.rule == TARGET_EMPTY ? "!Target Value: empty."
                                                   : "!Target Value: " + refused.rule + ": " +
                                                         printable_cut(refused.words, 20),
                      c.refused);
            EXPECT_EQ(target.ohms, -1);
        } else {
            EXPECT_TRUE(read);
            EXPECT_EQ(target.ohms, c.ohms);
            EXPECT_EQ(target.label, c.label);
        }
    }
}

TEST(TargetValue, LabelKeepsItsFirstBytesUpToTheLimit) {
    typed_target target;
    ASSERT_TRUE(read_target_text(("12 " + std::string(150, 'w')).c_str(), 100, &target, nullptr));
    EXPECT_EQ(target.label, std::string(100, 'w'));
}
