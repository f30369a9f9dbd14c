#include "import_file.h"
#include "lookup_report.h"
#include "target_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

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

TEST(TargetValueScan, LabelKeepsItsFirstHundredCharacters) {
    const std::string word(150, 'w');
    char label[LABEL_MAX + 1];
    scan_label(("12 " + word).c_str(), label, LABEL_MAX);
    EXPECT_EQ(std::string(label), word.substr(0, 100));
}

TEST(ImportLineScan, AcceptsPositiveNumbersBelowElevenMegohms) {
    const struct {
        const char* line;
        const char* target_text; // null: the line is passed over
    } cases[] = {
        {"1200 R17\n", "1200 R17"},
        {"4700 R18 pull-up\n", "4700 R18"},
        {"330\n", "330 "},
        {"330\r\n", "330 "},
        {"4.7k\n", "4 k"},
        {"1e3\n", "1000 "},
        {"0.5\n", "0 "},
        {"1200.7\n", "1200 "},
        {"10999999\n", "10999999 "},
        {"11000000\n", nullptr},
        {"0\n", nullptr},
        {"-5\n", nullptr},
        {"100 ABCDEFGHIJKLMN\n", "100 ABCDEFGHIJ"},
        {"R17 1200\n", nullptr},
        {"\n", nullptr},
        {"0x10\n", nullptr},
        {"inf\n", nullptr},
        {"1e99999\n", nullptr},
        {"1e-99999\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        char target_text[TARGET_TEXT_SIZE] = "unchanged";
        const bool accepted = scan_import_line(c.line, target_text);
        EXPECT_EQ(accepted, c.target_text != nullptr);
        if (accepted && c.target_text) {
            EXPECT_STREQ(target_text, c.target_text);
        }
    }
}

namespace {

void collect(const char* text, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(text);
}

struct import_result {
    int status;
    std::vector<std::string> targets;
};

import_result import_bytes(const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    import_result result;
    result.status = read_import_file(file, collect, &result.targets);
    std::fclose(file);
    return result;
}

} // namespace

TEST(ImportFile, EachLineGivesAtMostOneTargetWhateverItsLength) {
    const std::string long_label(99990, 'x');
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> targets;
    } cases[] = {
        {"the example file", "1200 R17\n4700 R18 pull-up\n330\n", {"1200 R17", "4700 R18", "330 "}},
        {"CR LF line ends", "1200 R17\r\n330\r\n", {"1200 R17", "330 "}},
        {"no line end after the last line", "1200\n330", {"1200 ", "330 "}},
        {"blank lines", "\n\n1200\n\n", {"1200 "}},
        {"an empty file", "", {}},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "1200 R1\n330\n",
         {"1200 R1", "330 "}},
        {"a tail that looks like a target", "100 " + std::string(77, 'a') + " 470\n", {"100 aaaaaaaaaa"}},
        {"a 100,000-character line", "47 " + long_label + " 12\n22\n", {"47 xxxxxxxxxx", "22 "}},
        {"a NUL byte ends what the line says", std::string("12\0 34\n56\n", 10), {"12 ", "56 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const import_result result = import_bytes(c.bytes);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.targets, c.targets);
    }
}

TEST(ImportFile, ReadErrorEndsTheImportAndIsReported) {
    std::FILE* directory = std::fopen(FIXTURES_DIR, "rb");
    ASSERT_NE(directory, nullptr) << "a directory opens for reading on Linux but cannot be read";
    std::vector<std::string> targets;
    EXPECT_EQ(read_import_file(directory, collect, &targets), -1);
    EXPECT_TRUE(targets.empty());
    std::fclose(directory);
}
