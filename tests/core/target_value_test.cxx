/*
 * Pins down how a typed target becomes whole milliohms and a label, and which reason is given when
 * it is refused. One table holds both outcomes: a row without a reason must yield its value and
 * label, a row with one must fail and leave the value alone. The reader hands back a refusal as a
 * rule and the offending words, and the test joins these into the full message. A separate test
 * covers a label longer than the limit passed in.
 */
#include "target_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// The first word is the value, the second the label, and further words are dropped, so "R17 1200"
// is 0.17 ohm (170 milliohms) labelled "1200". A unit letter may stand for the decimal point: 4k7
// is 4.7 times 1000 ohms, or 4700000 milliohms. Trailing zeros do not make a value too fine:
// 0.0010 is read as 1 while 0.0005 is refused. The upper limit is inclusive: 100M is read, one
// milliohm more is not.
TEST(TargetValue, ResistanceWordsAreReadOrRefusedWithTheirReason) {
    const struct {
        const char* text;
        std::int64_t milliohms; // when read
        const char* refused;    // the log line, or null
        const char* label;
    } cases[] = {
        {"4700", 4700000, nullptr, ""},
        {"04700", 4700000, nullptr, ""},
        {"4k7", 4700000, nullptr, ""},
        {"4.7k", 4700000, nullptr, ""},
        {"47K", 47000000, nullptr, ""},
        {"1M", 1000000000, nullptr, ""},
        {"2M2", 2200000000, nullptr, ""},
        {"470R", 470000, nullptr, ""},
        {"1k00", 1000000, nullptr, ""},
        {"1200.0", 1200000, nullptr, ""},
        {"1", 1000, nullptr, ""},
        {"10999999", 10999999000, nullptr, ""},
        {"0R47", 470, nullptr, ""},
        {"R47", 470, nullptr, ""},
        {".47", 470, nullptr, ""},
        {",47", 470, nullptr, ""},
        {"0,47", 470, nullptr, ""},
        {"R010", 10, nullptr, ""},
        {"r5", 500, nullptr, ""},
        {"4R7", 4700, nullptr, ""},
        {"4,7", 4700, nullptr, ""},
        {"4R75", 4750, nullptr, ""},
        {"1200.5 x", 1200500, nullptr, "x"},
        {"1k005", 1005000, nullptr, ""},
        {"33.2k", 33200000, nullptr, ""},
        {"k47", 470000, nullptr, ""},
        {"10M", 10000000000, nullptr, ""},
        {"100M", 100000000000, nullptr, ""},
        {"0.001", 1, nullptr, ""},
        {"0.0010", 1, nullptr, ""},
        {"  1200 R17  ", 1200000, nullptr, "R17"},
        {"1200\tR17 more words", 1200000, nullptr, "R17"},
        {"R17 1200", 170, nullptr, "1200"},
        {"", 0, "!Target Value: empty.", ""},
        {" \t ", 0, "!Target Value: empty.", ""},
        {"4k7x", 0, "!Target Value: not a resistance: 4k7x", ""},
        {"-1200", 0, "!Target Value: not a resistance: -1200", ""},
        {"+1200", 0, "!Target Value: not a resistance: +1200", ""},
        {"1e3", 0, "!Target Value: not a resistance: 1e3", ""},
        {"0x1F", 0, "!Target Value: not a resistance: 0x1F", ""},
        {"2m2", 0, "!Target Value: not a resistance: 2m2", ""},
        {"1m", 0, "!Target Value: not a resistance: 1m", ""},
        {"R", 0, "!Target Value: not a resistance: R", ""},
        {".", 0, "!Target Value: not a resistance: .", ""},
        {"4.", 0, "!Target Value: not a resistance: 4.", ""},
        {"R4R7", 0, "!Target Value: not a resistance: R4R7", ""},
        {".4k7", 0, "!Target Value: not a resistance: .4k7", ""},
        {"12\x01\x7F", 0, "!Target Value: not a resistance: 12??", ""},
        {"0.0005", 0, "!Target Value: finer than a milliohm: 0.0005", ""},
        {"4.7505", 0, "!Target Value: finer than a milliohm: 4.7505", ""},
        {"R0005", 0, "!Target Value: finer than a milliohm: R0005", ""},
        {"0", 0, "!Target Value: outside 0.001 to 100000000 ohms: 0", ""},
        {"0R000", 0, "!Target Value: outside 0.001 to 100000000 ohms: 0R000", ""},
        {"200M", 0, "!Target Value: outside 0.001 to 100000000 ohms: 200M", ""},
        {"100000000.001", 0, "!Target Value: outside 0.001 to 100000000 ohms: 100000000.001", ""},
        {"99999999999", 0, "!Target Value: outside 0.001 to 100000000 ohms: 99999999999", ""},
        {"123456789012345678901234567890", 0,
         "!Target Value: outside 0.001 to 100000000 ohms: 12345678901234567890", ""},
        {"abcdefghijklmnopqrs\xC3\xA9x", 0, "!Target Value: not a resistance: abcdefghijklmnopqrs", ""},
        {"abcdefghijklmnopqr\xC3\xA9x", 0, "!Target Value: not a resistance: abcdefghijklmnopqr\xC3\xA9", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects -1, so a value written in spite of a refusal would show.
        typed_target target{-1, "unchanged"};
        text_refusal refused;
        const bool read = read_target_text(c.text, 100, &target, &refused);
        if (c.refused) {
            EXPECT_FALSE(read);
            // An empty text has no words to quote, so its rule stands alone. Otherwise the words
            // are cut to 20 bytes, with control characters shown as question marks. A two-byte
            // letter is never split: after 19 letters it would end at byte 21 and is left out
            // whole, after 18 it ends at byte 20 and stays.
            EXPECT_EQ(refused.rule == TARGET_EMPTY
                          ? "!Target Value: empty."
                          : "!Target Value: " + refused.rule + ": " + printable_cut(refused.words, 20),
                      c.refused);
            EXPECT_EQ(target.milliohms, -1);
        } else {
            EXPECT_TRUE(read);
            EXPECT_EQ(target.milliohms, c.milliohms);
            EXPECT_EQ(target.label, c.label);
        }
    }
}

// A label that is too long is shortened, not refused: of 150 letters the first 100 remain. The
// refusal pointer may be null, as here, where the text is read.
TEST(TargetValue, LabelKeepsItsFirstBytesUpToTheLimit) {
    typed_target target;
    ASSERT_TRUE(read_target_text(("12 " + std::string(150, 'w')).c_str(), 100, &target, nullptr));
    EXPECT_EQ(target.label, std::string(100, 'w'));
}
