/*
 * Checks that a kit file is read into ascending, distinct values in milliohms, or refused whole
 * with a message naming the fault. read_file and read_text start from the same preset list, call
 * read_parts_file or read_parts_text and return the outcome as one record, which expect_accepted
 * or expect_refused then judges. Because of the preset, an accepted read must replace the caller's
 * list and a refused one must leave it alone. Cases come from stored files, from byte strings in
 * the tests, or from files that the PartsFileWritten fixture writes into a temporary folder.
 */
#include "parts_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// 64 bits, as the largest value allowed, 9,999,000 ohms, is 9999000000 milliohms and does not fit
// in 32.
typedef std::vector<std::int64_t> milliohms_list;

// What a caller holds before a read: a refused file must leave it as it is.
const milliohms_list SET_IN_FORCE = {10000, 22000, 47000};

struct reading {
    bool accepted;
    milliohms_list milliohms;
    std::string error;
};

reading read_file(const std::string& path) {
    reading result{false, SET_IN_FORCE, ""};
    result.accepted = read_parts_file(path.c_str(), result.milliohms, result.error);
    return result;
}

reading read_text(const std::string& bytes) {
    reading result{false, SET_IN_FORCE, ""};
    // The size goes along with the pointer, so null bytes in a case reach the reader. The name is
    // what its messages begin with.
    result.accepted = read_parts_text("kit.txt", bytes.data(), bytes.size(), result.milliohms, result.error);
    return result;
}

void expect_accepted(const reading& result, const milliohms_list& milliohms) {
    EXPECT_TRUE(result.accepted) << result.error;
    EXPECT_EQ(result.milliohms, milliohms);
}

void expect_refused(const reading& result, const std::string& error) {
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.error, error);
    EXPECT_EQ(result.milliohms, SET_IN_FORCE);
}

// Files written by a test go into a folder of their own, removed with the test.
class PartsFileWritten : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/rescombo-parts-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // The overload with an error code does not throw when a removal fails.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = folder_ + "/" + name;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        // EXPECT and not ASSERT: the fatal form returns without a value, which a function
        // returning a string does not allow.
        EXPECT_NE(file, nullptr);
        if (file) {
            EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
            std::fclose(file);
        }
        return path;
    }
    std::string folder_;
};

// Whole ohms from 1 up, one a line.
std::string ohms_lines(int count) {
    std::string bytes;
    for (int ohms = 1; ohms <= count; ohms++)
        bytes += std::to_string(ohms) + "\n";
    return bytes;
}

milliohms_list ohms_milliohms(int count) {
    milliohms_list milliohms;
    for (int ohms = 1; ohms <= count; ohms++)
        milliohms.push_back(ohms * 1000);
    return milliohms;
}

} // namespace

TEST(PartsFile, FixturesReadToTheirValuesOrTheirFirstFault) {
    const struct {
        const char* file;
        milliohms_list milliohms; // when accepted
        // The fault of a line begins with its number, as in ":12:"; a fault of the whole file,
        // such as having no values, carries none.
        const char* fault;        // when refused: the message after the file's name
    } cases[] = {
        {"parts_value_forms.txt",
         {1500, 4700, 10200, 470000, 1000000, 4700000, 4750000, 47000000, 1000000000, 2200000000},
         nullptr},
        {"parts_comments.txt", {100000, 220000, 330000, 4700000}, nullptr},
        {"parts_byte_order_mark_crlf.txt", {1000000, 2200000, 3300000}, nullptr},
        {"parts_duplicates.txt", {1000000, 4700000}, nullptr},
        {"parts_not_a_resistance.txt", {}, ":12: not a resistance: 4k7x"},
        {"parts_finer_than_a_milliohm.txt", {}, ":4: finer than a milliohm: 1.0005"},
        {"parts_out_of_range.txt", {}, ":3: out of range: 20M"},
        {"parts_no_values.txt", {}, ": no values"},
        {"parts_first_fault.txt", {}, ":2: out of range: 20M"},
        {"parts_unit_apart.txt", {}, ":3: unit apart from its value: 4.7 k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = std::string(FIXTURES_DIR) + "/" + c.file;
        if (c.fault)
            expect_refused(read_file(path), path + c.fault);
        else
            expect_accepted(read_file(path), c.milliohms);
    }
}

TEST(PartsFile, LinesAndWordsAtTheEdgesOfTheFormat) {
    const struct {
        const char* what;
        // A string with its own length, since the UTF-16 case holds null bytes. Literals are split
        // after a byte-order mark because the hex escape would otherwise take in the digits of
        // 220.
        std::string bytes;
        // Ascending whatever the order in the file: 1R1, 0R47, R010, 4R75 and 1.0 come out as 10,
        // 470, 1000, 1100 and 4750.
        milliohms_list milliohms; // when accepted
        // 0R0009 lies below the range as well, but is reported as finer than a milliohm. A null
        // byte or a lone CR shows as a question mark, and a tab between value and unit as one
        // space. A long word is cut at 40 bytes, or sooner where a character would cross that
        // mark: 39 x's and a two-byte letter leave 39.
        std::string error;        // when refused; empty when accepted
    } cases[] = {
        {"a milliohm and 9,999,000 ohms are the range's ends", "R001\n9M999\n", {1, 9999000000}, ""},
        {"tenths, hundredths and milliohms", "1R1\n0R47\nR010\n4R75\n1.0\n", {10, 470, 1000, 1100, 4750}, ""},
        {"no line end after the last line", "100\n220", {100000, 220000}, ""},
        {"a lone CR ends no line", "100\r220\n", {}, "kit.txt:1: not a resistance: 100?220"},
        {"a byte-order mark only at the start",
         "100\n\xEF\xBB\xBF"
         "220\n",
         {},
         "kit.txt:2: not a resistance: \xEF\xBB\xBF"
         "220"},
        {"a byte-order mark alone", "\xEF\xBB\xBF", {}, "kit.txt: no values"},
        {"an empty file", "", {}, "kit.txt: no values"},
        {"below a milliohm", "0R0009\n", {}, "kit.txt:1: finer than a milliohm: 0R0009"},
        {"zero", "0\n", {}, "kit.txt:1: out of range: 0"},
        {"a milliohm above 9,999,000 ohms", "9999000.001\n", {}, "kit.txt:1: out of range: 9999000.001"},
        {"far beyond any integer",
         "123456789012345678901234567890\n",
         {},
         "kit.txt:1: out of range: 123456789012345678901234567890"},
        {"a tenth of a milliohm", "4.7505\n", {}, "kit.txt:1: finer than a milliohm: 4.7505"},
        {"milli is no multiplier", "100m\n", {}, "kit.txt:1: not a resistance: 100m"},
        {"a sign", "+100\n", {}, "kit.txt:1: not a resistance: +100"},
        {"an exponent", "1e3\n", {}, "kit.txt:1: not a resistance: 1e3"},
        {"a multiplier apart from a whole number", "1 M\n", {}, "kit.txt:1: unit apart from its value: 1 M"},
        {"kilo-ohms apart", "2.2 k\xCE\xA9\n", {}, "kit.txt:1: unit apart from its value: 2.2 k\xCE\xA9"},
        {"mega-ohms apart", "1 M\xCE\xA9 x\n", {}, "kit.txt:1: unit apart from its value: 1 M\xCE\xA9"},
        {"capital K apart", "47\tK\n", {}, "kit.txt:1: unit apart from its value: 47 K"},
        {"a lone unit of ohms changes nothing",
         "470 ohm\n47 ohms\n10 R\n22 r\n33 \xCE\xA9\n",
         {10000, 22000, 33000, 47000, 470000},
         ""},
        {"a multiplier after a word with its own unit is a note", "4k7 k\n", {4700000}, ""},
        {"a multiplier in a comment is a note", "4.7 # k\n", {4700}, ""},
        {"a longer word after the number is a note", "10 kilo\n", {10000}, ""},
        {"a UTF-16 file",
         std::string("1\0"
                     "0\0"
                     "0\0\n\0",
                     8),
         {},
         "kit.txt:1: not a resistance: 1?0?0?"},
        {"a long word is shown cut",
         std::string(100000, '7') + "x\n",
         {},
         "kit.txt:1: not a resistance: " + std::string(40, '7') + "..."},
        {"a long word is cut before a character",
         std::string(39, 'x') + "\xC3\xA9"
                                "x\n",
         {},
         "kit.txt:1: not a resistance: " + std::string(39, 'x') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.error.empty())
            expect_refused(read_text(c.bytes), c.error);
        else
            expect_accepted(read_text(c.bytes), c.milliohms);
    }
}

TEST_F(PartsFileWritten, HoldsAtMost960DifferentValues) {
    const struct {
        const char* what;
        std::string bytes;
        const char* error; // null: the first 960 whole ohms are read
    } cases[] = {
        {"960 values", ohms_lines(960), nullptr},
        {"960 values, each twice", ohms_lines(960) + ohms_lines(960), nullptr},
        {"961 values", ohms_lines(961), ": more than 960 values"},
        {"a bad line after the 961st value is the first fault", ohms_lines(961) + "4k7x\n",
         ":962: not a resistance: 4k7x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write("kit.txt", c.bytes);
        if (c.error)
            expect_refused(read_file(path), path + c.error);
        else
            expect_accepted(read_file(path), ohms_milliohms(960));
    }
}

TEST_F(PartsFileWritten, LinesLongerThanOneReadStayWhole) {
    // The file is read 64 KiB at a time: a comment and the value after it cross that boundary.
    const std::string comment = "#" + std::string(65530, 'c') + "\n";
    const std::string path = write("long.txt", "10\n" + comment + "4k7 across\n" + comment + "4k7x\n");
    expect_refused(read_file(path), path + ":5: not a resistance: 4k7x");
    expect_accepted(read_file(write("long_ok.txt", "10\n" + comment + "4k7 across\n")), {10000, 4700000});
}

TEST_F(PartsFileWritten, AFileThatCannotBeReadGivesTheSystemsReason) {
    // On Linux a folder can be opened for reading and fails at the first read, while a missing
    // file fails at the open. Both must give the system's text after the path, without a line
    // number.
    expect_refused(read_file(folder_), folder_ + ": Is a directory");
    const std::string missing = folder_ + "/missing.txt";
    expect_refused(read_file(missing), missing + ": No such file or directory");
}

TEST(PartsFile, SampleKitHoldsTheE12ValuesFrom10OhmsTo1Megohm) {
    const int E12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    milliohms_list expected;
    // Value times decade is in tenths of an ohm, and a tenth is 100 milliohms: 10 * 10 * 100 =
    // 10000 is 10 ohms. The largest product, 82 * 100000 * 100 = 820000000, still fits an int.
    for (int decade = 10; decade <= 100000; decade *= 10)
        for (int value : E12)
            expected.push_back(value * decade * 100);
    // One megohm closes the kit: 5 * 12 + 1 = 61 values.
    expected.push_back(1000000000);
    ASSERT_EQ(expected.size(), 61u);
    expect_accepted(read_file(SAMPLES_DIR "/e12_kit.txt"), expected);
}
