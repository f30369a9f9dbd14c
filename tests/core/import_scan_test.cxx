/*
 * Checks how target lines are read, first single lines and then whole import files. A typed line
 * passes through two separate scans, one for the number and one for the label. An import line
 * passes through a single scan that also says whether it is a target, blank or skipped. The file
 * tests put bytes into a temporary file, give the reader a callback that gathers each target as
 * text, and compare the list, the status and the summary line.
 */
#include "import_file.h"
#include "lookup_report.h"
#include "query_text.h"
#include "result_line.h"
#include "target_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

// scan_target takes the leading integer and clamps it to the range of int, or gives 0 if there is
// none. scan_label steps over the whole decimal number, exponent included, so 1e3 gives target 1
// and no label. In 1ex the exponent has no digits, so the number ends at the 1 and the label is
// ex.
TEST(TargetValueScan, ReadsDecimalNumbersOnly) {
    const struct {
        const char* text;
        int target;
        const char* label;
    } cases[] = {
        {"1200", 1200, ""},
        {"1200 R17", 1200, "R17"},
        {"  1200\tR17 more", 1200, "R17"},
        {"0x1F", 0, "x1F"}, // the integer field accepts hexadecimal; the number ends at the x
        {"", 0, ""},
        {"R17", 0, ""},
        {"-5", -5, ""},
        {"+7 a", 7, "a"},
        {"4.7k", 4, "k"},
        {"1e3", 1, ""},
        {"1ex", 1, "ex"},
        {"inf", 0, ""},
        {"nan 5", 0, ""},
        {".5 x", 0, "x"},
        {"99999999999999999999", INT_MAX, ""},
        {"-99999999999999999999", INT_MIN, ""},
        {"2147483648", INT_MAX, ""},
        {"-2147483648", INT_MIN, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        char label[LABEL_MAX + 1];
        scan_label(c.text, label, LABEL_MAX);
        EXPECT_STREQ(label, c.label);
        EXPECT_EQ(scan_target(c.text), c.target);
    }
}

// The buffer needs one character more than LABEL_MAX for the terminator, and the 150-character
// word must stop at 100.
TEST(TargetValueScan, LabelKeepsItsFirstHundredCharacters) {
    const std::string word(150, 'w');
    char label[LABEL_MAX + 1];
    scan_label(("12 " + word).c_str(), label, LABEL_MAX);
    EXPECT_EQ(std::string(label), word.substr(0, 100));
}

// The value must be positive, in range and a whole number of milliohms: 1.2345e2 is 123450
// milliohms and is taken, 1.234567e2 would be 123456.7 and is skipped. 100M is taken and 200M is
// not. R marks the decimal point, so R20 is 0.20 ohm with 1000 as its label, and 1200R17 is
// 1200.17 ohm.
TEST(ImportLineScan, FirstWordIsAResistanceWordOrANumberWithNoLetterGlued) {
    const struct {
        const char* line;
        import_line kind;
        std::int64_t milliohms;
        const char* label;
    } cases[] = {
        {"1200 R17", import_line::target, 1200000, "R17"},
        {"4700 R18 pull-up", import_line::target, 4700000, "R18"},
        {"330", import_line::target, 330000, ""},
        {"330\r", import_line::target, 330000, ""},
        {"  4k7\tR19", import_line::target, 4700000, "R19"},
        {"2.2k R21", import_line::target, 2200000, "R21"},
        {"1M", import_line::target, 1000000000, ""},
        {"470R a", import_line::target, 470000, "a"},
        {"2M2", import_line::target, 2200000000, ""},
        {"1200.0", import_line::target, 1200000, ""},
        {"1e3 x", import_line::target, 1000000, "x"},
        {"1.5E+3", import_line::target, 1500000, ""},
        {"+1200 y", import_line::target, 1200000, "y"},
        {"5.", import_line::target, 5000, ""},
        {"10999999", import_line::target, 10999999000, ""},
        {"100 ABCDEFGHIJKLMN", import_line::target, 100000, "ABCDEFGHIJ"},
        {"", import_line::blank, 0, ""},
        {" \t\r", import_line::blank, 0, ""},
        {"R20 1000", import_line::target, 200, "1000"},
        {"X20 1000", import_line::skipped, 0, ""},
        {"# comment", import_line::skipped, 0, ""},
        {"4k7x", import_line::skipped, 0, ""},
        {"12ab", import_line::skipped, 0, ""},
        {"4.7", import_line::target, 4700, ""},
        {"4R7", import_line::target, 4700, ""},
        {"0.5 half", import_line::target, 500, "half"},
        {"1200.7", import_line::target, 1200700, ""},
        {"1200R17", import_line::target, 1200170, ""},
        {"-3", import_line::skipped, 0, ""},
        {"0", import_line::skipped, 0, ""},
        {"20M", import_line::target, 20000000000, ""},
        {"100M", import_line::target, 100000000000, ""},
        {"200M", import_line::skipped, 0, ""},
        {"0.0005", import_line::skipped, 0, ""},
        {"5e-4", import_line::skipped, 0, ""},
        {"1e-3 tiny", import_line::target, 1, "tiny"},
        {"2m2", import_line::skipped, 0, ""},
        {"11000000", import_line::target, 11000000000, ""},
        {"1.234e2", import_line::target, 123400, ""},
        {"1.2345e2", import_line::target, 123450, ""},
        {"1.234567e2", import_line::skipped, 0, ""},
        {"1.23e2", import_line::target, 123000, ""},
        {".5e1", import_line::target, 5000, ""},
        {"0x10", import_line::skipped, 0, ""},
        {"1200,R5", import_line::skipped, 0, ""},
        {"1e3x", import_line::skipped, 0, ""},
        {"1e3 k", import_line::skipped, 0, ""},
        {"1e3 ohm R5", import_line::target, 1000000, "R5"},
        {"inf", import_line::skipped, 0, ""},
        {"1e99999", import_line::skipped, 0, ""},
        {"1e-99999", import_line::skipped, 0, ""},
        {"0e99999", import_line::skipped, 0, ""},
        {"99999999999999999999999", import_line::skipped, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::int64_t milliohms = 0;
        std::string label;
        ASSERT_EQ(scan_import_line(c.line, milliohms, label), c.kind);
        // For blank and skipped lines the table's value and label are mere fillers, so they are
        // not compared.
        if (c.kind == import_line::target) {
            EXPECT_EQ(milliohms, c.milliohms);
            EXPECT_EQ(label, c.label);
        }
    }
}

// The limit counts bytes, but a character is kept whole or dropped whole. In the last row three
// characters of three bytes fill nine bytes, and the fourth would end at twelve.
TEST(ImportLineScan, LabelIsCutAtTenBytesBetweenCharacters) {
    const struct {
        const char* line;
        const char* label;
    } cases[] = {
        {"100 123456789\xC3\xA9", "123456789"},        // the tenth byte starts a two-byte character
        {"100 12345678\xC3\xA9x", "12345678\xC3\xA9"}, // the character ends at the tenth byte
        {"100 \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::int64_t milliohms = 0;
        std::string label;
        ASSERT_EQ(scan_import_line(c.line, milliohms, label), import_line::target);
        EXPECT_EQ(label, c.label);
    }
}

namespace {

// The context pointer must be a vector of strings, as the cast takes it on trust. A target without
// a label leaves a trailing space, which is why the tables expect "330 ".
void collect(std::int64_t milliohms, const char* label, void* context) {
    char target[MEMBER_TEXT_SIZE];
    format_member(target, milliohms);
    static_cast<std::vector<std::string>*>(context)->push_back(std::string(target) + " " + label);
}

struct import_result {
    int status;
    std::vector<std::string> targets;
    std::string summary;
};

import_result import_bytes(const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // C requires a repositioning between writing and reading the same stream, and the reader has
    // to start at the first byte.
    std::rewind(file);
    import_result result;
    import_summary summary;
    result.status = read_import_file(file, collect, &result.targets, summary);
    result.summary = import_summary_line(summary);
    // The reader leaves the stream open, so whoever opened it closes it, here and in the test with
    // a directory.
    std::fclose(file);
    return result;
}

std::string lines_of(int count, const char* line) {
    std::string lines;
    for (int i = 0; i < count; i++)
        lines += line;
    return lines;
}

} // namespace

TEST(ImportFile, EachLineGivesAtMostOneTargetAndTheSummaryNamesTheLinesSkipped) {
    // Such a line must be read as one, however long it is. If it were split into pieces, the 12 at
    // its end could pass for a target of its own.
    const std::string long_label(99990, 'x');
    const struct {
        const char* what;
        // The bytes are a std::string so that a row can hold a NUL. That row gives its length, 10,
        // because a plain literal would end at the NUL.
        std::string bytes;
        std::vector<std::string> targets;
        const char* summary;
    } cases[] = {
        {"the example file",
         "1200 R17\n4700 R18 pull-up\n330\n",
         {"1200 R17", "4700 R18", "330 "},
         "Import: 3 targets"},
        {"CR LF line ends", "1200 R17\r\n330\r\n", {"1200 R17", "330 "}, "Import: 2 targets"},
        {"no line end after the last line", "1200\n330", {"1200 ", "330 "}, "Import: 2 targets"},
        {"blank lines are not counted", "\n\n1200\n  \n", {"1200 "}, "Import: 1 target"},
        {"an empty file", "", {}, "Import: 0 targets"},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "4k7 R1\n330\n",
         {"4700 R1", "330 "},
         "Import: 2 targets"},
        {"one line skipped", "X20 1000\n1200\n", {"1200 "}, "Import: 1 target, 1 line skipped: 1"},
        {"fractions of an ohm", "0R47 Q1\n4.7\n", {"0.47 Q1", "4.7 "}, "Import: 2 targets"},
        {"line numbers count blank lines",
         "1200\n\n4k7x\n\n# note\n",
         {"1200 "},
         "Import: 1 target, 2 lines skipped: 3, 5"},
        {"ten skipped lines are all named",
         lines_of(10, "x\n"),
         {},
         "Import: 0 targets, 10 lines skipped: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
        {"past ten the rest is left out",
         lines_of(12, "x\n") + "47\n",
         {"47 "},
         "Import: 1 target, 12 lines skipped: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ..."},
        {"a tail that looks like a target",
         "100 " + std::string(77, 'a') + " 470\n",
         {"100 aaaaaaaaaa"},
         "Import: 1 target"},
        {"a 100,000-character line",
         "47 " + long_label + " 12\n22\n",
         {"47 xxxxxxxxxx", "22 "},
         "Import: 2 targets"},
        {"a NUL byte ends what the line says",
         std::string("12\0 34\n56\n", 10),
         {"12 ", "56 "},
         "Import: 2 targets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const import_result result = import_bytes(c.bytes);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.targets, c.targets);
        EXPECT_EQ(result.summary, c.summary);
    }
}

// On Linux fopen accepts a directory for reading and the first read fails with EISDIR. The import
// returns that errno value as its status, where 0 means the file was read to its end.
TEST(ImportFile, ReadErrorEndsTheImportWithTheSystemsReason) {
    std::FILE* directory = std::fopen(FIXTURES_DIR, "rb");
    ASSERT_NE(directory, nullptr) << "a directory opens for reading on Linux but cannot be read";
    std::vector<std::string> targets;
    import_summary summary;
    EXPECT_EQ(read_import_file(directory, collect, &targets, summary), EISDIR);
    EXPECT_TRUE(targets.empty());
    std::fclose(directory);
}
