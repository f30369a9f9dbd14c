// Hostile input, as users supply it: files that are not the text the import expects, numbers and
// labels far outside anything sensible, values typed into the fields beyond their ranges. Nothing
// may crash or hang, and no result line may be lost or invented. Big inputs are made here, not
// stored.
#include "import_action.h"
#include "lookup_report.h"
#include "main_window_fixture.h"
#include "result_line.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A folder of its own for the files a test writes; removed with everything in it.
class scratch_folder {
public:
    scratch_folder() {
        char name[] = "/tmp/rescombo-bad-input-XXXXXX";
        path_ = mkdtemp(name) ? name : "";
    }
    ~scratch_folder() {
        for (const std::string& file : files_)
            std::remove(file.c_str());
        rmdir(path_.c_str());
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    std::string write(const std::string& name, const std::string& bytes) {
        const std::string file = path_ + "/" + name;
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
        files_.push_back(file);
        return file;
    }

private:
    std::string path_;
    std::vector<std::string> files_;
};

int header_count(const std::vector<std::string>& lines) {
    int headers = 0;
    for (const std::string& line : lines)
        headers += line.rfind("SERIES ", 0) == 0 || line.rfind("PARALLEL ", 0) == 0;
    return headers;
}

std::size_t longest(const std::vector<std::string>& lines) {
    std::size_t length = 0;
    for (const std::string& line : lines)
        length = line.size() > length ? line.size() : length;
    return length;
}

// Bytes that can never begin a number or separate one from the line start: no digits, signs,
// points or white space. A fixed seed, so that every run reads the same file.
std::string binary_noise(std::size_t size) {
    std::string bytes;
    std::uint32_t state = 12345;
    while (bytes.size() < size) {
        state = state * 1103515245u + 12345u;
        const unsigned char byte = static_cast<unsigned char>(state >> 16);
        if (byte % 61 == 0)
            bytes.push_back('\n');
        else if (byte == 0 || byte >= 0x80 || (byte >= 'A' && byte <= 'Z') || (byte >= 0x0E && byte <= 0x1F))
            bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

const std::size_t TEN_MEGABYTES = 10 * 1024 * 1024;
const std::size_t LONGEST_LINE = LINE_BUFFER_SIZE - 1;

class HostileImport : public main_window_test {
protected:
    // The log that importing these bytes leaves, starting from an empty log.
    std::vector<std::string> import(const std::string& bytes) {
        start_with_empty_log();
        fc_callback(folder.write("targets" + std::to_string(++files) + ".txt", bytes).c_str());
        return log_lines();
    }

    scratch_folder folder;
    int files = 0;
};

class HostileEntry : public main_window_test {
protected:
    // The log of one press of Go with this Target Value, starting from an empty log.
    static std::vector<std::string> look_up(const std::string& target_text) {
        start_with_empty_log();
        input_target->value(target_text.c_str());
        go_button->do_callback();
        return log_lines();
    }
};

} // namespace

// Each file reads as the clean file beside it: the same reports in the same order, and nothing
// else (no phantom target from the rest of a line, no "File error." for a file that reads) but
// its summary line, which counts the same targets.
TEST_F(HostileImport, FileGivesTheReportsOfItsCleanEquivalent) {
    const struct {
        const char* name;
        std::string hostile;
        std::string clean;
        int reports;
    } cases[] = {
        {"binary file",
         binary_noise(1 << 20) + "\n1200 R1\n" + binary_noise(1 << 16) + "\n330\n" + binary_noise(999),
         "1200 R1\n330\n", 2},
        {"NUL bytes end what is read of their line",
         [] {
             const char bytes[] = "1200\0R9 330\n\0 470\n560 N\0L\n\0\0\0";
             return std::string(bytes, sizeof bytes - 1);
         }(),
         "1200\n560 N\n", 2},
        {"a 10 MB line gives one target", "1200 R1 " + std::string(TEN_MEGABYTES, '7') + "\n330\n",
         "1200 R1\n330\n", 2},
        {"a 10 MB line of targets gives its first",
         "1200 R1 " +
             [] {
                 std::string many;
                 while (many.size() < TEN_MEGABYTES)
                     many += "470 ";
                 return many;
             }() +
             "\n",
         "1200 R1\n", 1},
        {"CR alone does not end a line", "1200 R1\r330 R2\r470\r", "1200 R1\n", 1},
        {"hundreds of digits",
         std::string(300, '0') + "1200 R1\n1" + std::string(300, '0') + "\n0." + std::string(300, '0') +
             "1\n330." + std::string(300, '0') + "1\n330." + std::string(300, '0') + "\n",
         "1200 R1\n330\n", 2},
        {"exponents out of range",
         "1e39\n1e-50\n1e99999999999999999999\n-1e39\n1e-99999999999999999999 X\n1e3 X\n1e3 K\n", "1000 X\n",
         1},
        {"a label of 10,000 characters", "1200 " + std::string(10000, 'L') + "\n", "1200 LLLLLLLLLL\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> clean = import(c.clean);
        ASSERT_EQ(header_count(clean), c.reports);
        std::vector<std::string> hostile = import(c.hostile);
        ASSERT_FALSE(clean.empty());
        ASSERT_FALSE(hostile.empty());
        const std::string counted =
            "Import: " + std::to_string(c.reports) + (c.reports == 1 ? " target" : " targets");
        EXPECT_EQ(hostile.back().rfind(counted, 0), 0u) << hostile.back();
        hostile.pop_back();
        clean.pop_back();
        EXPECT_EQ(hostile, clean);
    }
}

// 200,000 targets above every combined value, each a report of three lines (its header, the line
// that says nothing fits and the closest combination below): the log keeps the newest 10,000 lines,
// in order, the summary line last.
TEST_F(HostileImport, TwoHundredThousandLinesLeaveTheNewestTenThousand) {
    const int targets = 200000;
    const int first_target = 10000000;
    const int report_lines = 3;
    std::string file;
    for (int i = 0; i < targets; i++)
        file += std::to_string(first_target + i) + "\n";
    const std::vector<std::string> log = import(file);
    ASSERT_EQ(log.size(), static_cast<std::size_t>(browser_log::LINE_MAX));
    const int reports_kept = (browser_log::LINE_MAX - 1) / report_lines;
    EXPECT_EQ(log.back(), "Import: 200000 targets; " + std::to_string(targets - reports_kept) +
                              " of their reports no longer fit the log: save after each import, or use "
                              "rescombo-cli --import");
    for (int report = 0; report < reports_kept; report++) {
        const int line = report * report_lines;
        const std::string target = std::to_string(first_target + targets - reports_kept + report);
        ASSERT_EQ(log[line].rfind("SERIES ", 0), 0u) << "line " << line + 1;
        ASSERT_NE(log[line].find(" " + target + " "), std::string::npos)
            << "line " << line + 1 << ": " << log[line];
        ASSERT_EQ(log[line + 1], "No combination within tolerance; the closest:") << "line " << line + 2;
        ASSERT_EQ(log[line + 2].rfind(" 910000    910000", 0), 0u)
            << "line " << line + 3 << ": " << log[line + 2];
    }
}

// Chosen in the file chooser, then gone before it is read.
TEST_F(HostileImport, FileRemovedBeforeReadingIsAFileError) {
    const std::string path = folder.write("gone.txt", "1200\n");
    ASSERT_EQ(std::remove(path.c_str()), 0);
    start_with_empty_log();
    fc_callback(path.c_str());
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"File error.", path + ": " + std::strerror(ENOENT)}));
}

// The Target Value field takes any text, as long as the user types it: a resistance word reads as
// its whole ohms, and anything else is refused in one short line, whatever its length.
TEST_F(HostileEntry, TargetReadsAsItsEquivalentOrIsRefusedInOneShortLine) {
    const std::string huge(TEN_MEGABYTES, '7');
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> expected; // one refusal line; empty: the report of 1200
    } cases[] = {
        {"2^32 + 1200 does not wrap around to 1200",
         "4294968496",
         {"!Target Value: outside 0.001 to 100000000 ohms: 4294968496"}},
        {"hundreds of nines",
         std::string(300, '9'),
         {"!Target Value: outside 0.001 to 100000000 ohms: " + std::string(20, '9')}},
        {"a 10 MB word", huge, {"!Target Value: outside 0.001 to 100000000 ohms: " + huge.substr(0, 20)}},
        {"a 10 MB word of letters",
         std::string(TEN_MEGABYTES, 'x'),
         {"!Target Value: not a resistance: " + std::string(20, 'x')}},
        {"control bytes",
         "12\x01"
         "00",
         {"!Target Value: not a resistance: 12?00"}},
        {"hundreds of leading zeros", std::string(300, '0') + "1200", {}},
        {"hundreds of zeros after the point", "1200." + std::string(300, '0'), {}},
        {"an exponent", "1e400", {"!Target Value: not a resistance: 1e400"}},
    };
    const std::vector<std::string> report_1200 = look_up("1200");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(look_up(c.text), c.expected.empty() ? report_1200 : c.expected);
    }
}

// The header shows the label's first 100 characters and is cut to its buffer; the result lines
// are those of the bare target.
TEST_F(HostileEntry, TenThousandCharacterLabelIsCutWithItsHeaderLine) {
    const std::vector<std::string> bare = look_up("1200");
    const std::vector<std::string> labelled = look_up("1200 " + std::string(10000, 'L'));
    ASSERT_EQ(labelled.size(), bare.size());
    const std::size_t LABEL_COLUMN = 7, LABEL_WIDTH = 11;
    const std::string full_header = bare[0].substr(0, LABEL_COLUMN) + std::string(LABEL_MAX, 'L') +
                                    bare[0].substr(LABEL_COLUMN + LABEL_WIDTH);
    EXPECT_EQ(labelled[0], full_header.substr(0, LONGEST_LINE));
    EXPECT_EQ(std::vector<std::string>(labelled.begin() + 1, labelled.end()),
              std::vector<std::string>(bare.begin() + 1, bare.end()));
}

// Tolerance% and Voltage take any number of 0 or more, beyond their sliders' ranges; anything else
// is refused in one line.
TEST_F(HostileEntry, ToleranceAndVoltageTypedHugeNegativeOrZero) {
    const int EVERY_COMBINATION = -1;
    const int REFUSED = -2;
    const struct {
        const char* tolerance;
        const char* voltage;
        int results; // or REFUSED, with the line in the place of the header
        // Checks of the result lines against those at 1 % and 3.3 V.
        std::function<void(const std::vector<std::string>& results, const std::vector<std::string>& usual)>
            check;
    } cases[] = {
        {"1e300", "3.3", EVERY_COMBINATION, nullptr},
        {"1e400", "3.3", REFUSED, nullptr}, // typed beyond the double range
        {"-1", "3.3", REFUSED, nullptr},
        {"nan", "3.3", REFUSED, nullptr},
        {"1", "-3.3", REFUSED, nullptr},
        {"0", "3.3", 3, nullptr}, // exactly 1200: 1000 + 200, 1100 + 100, 1200 alone
        {"1", "1e300", 11,
         [](const std::vector<std::string>& results, const std::vector<std::string>& usual) {
             for (std::size_t i = 0; i < results.size(); i++) // members, value and error; the powers are cut
                 EXPECT_EQ(results[i].substr(0, 42), usual[i].substr(0, 42));
         }},
        {"1", "0", 11,
         [](const std::vector<std::string>& results, const std::vector<std::string>&) {
             for (const std::string& line : results)
                 EXPECT_EQ(line.substr(line.size() - 17), "  0.00mW   0.00mW") << line;
         }},
    };
    const std::vector<std::string> usual = look_up("1200");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("tolerance ") + c.tolerance + ", voltage " + c.voltage);
        type_into(tolerance, c.tolerance);
        type_into(v_app, c.voltage);
        const std::vector<std::string> log = look_up("1200");
        type_into(tolerance, "1");
        type_into(v_app, "3.3");

        EXPECT_LE(longest(log), LONGEST_LINE);
        ASSERT_FALSE(log.empty());
        if (c.results == REFUSED) {
            EXPECT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0][0], '!') << log[0];
            continue;
        }
        const std::vector<std::string> results(log.begin() + 1, log.end());
        // Every combination but the empty position with itself, which is no resistor.
        const int expected = c.results == EVERY_COMBINATION ? res_current_set_count() - 1 : c.results;
        ASSERT_EQ(results.size(), static_cast<std::size_t>(expected));
        if (c.check)
            c.check(results, std::vector<std::string>(usual.begin() + 1, usual.end()));
    }
}
