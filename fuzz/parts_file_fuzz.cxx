// Fuzz target: the parts-file reader over a whole file's bytes.
//
// Input: the file's bytes (NUL bytes included: they are part of a line like any other).
//
// Checks: an accepted file gives 1 to 960 values, strictly ascending, each from 0.001 ohm to
// 9,999,000 ohms; a refused one leaves the caller's values as they were and gives one printable line
// that starts with the file's name. Both agree with a plain second reading that splits the bytes
// into lines first: the same values, or the same message (a plain number followed by a lone
// multiplier refuses its line).
#include "fuzz_check.h"
#include "parts_file.h"
#include "resistance_text.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

const char NAME[] = "kit.txt";
const std::vector<std::int64_t> SET_IN_FORCE = {-1, -2};

// The longest message: the name, a line number, the longest reason and a word cut to 40 bytes.
const std::size_t LONGEST_MESSAGE = sizeof NAME + 20 + 32 + 40 + 3;

// The format read the plain way: every line split off first, then its first word.
bool reference_reading(const std::string& bytes, std::set<std::int64_t>& values, std::string& error) {
    std::size_t number = 0;
    for (std::size_t begin = 0; begin < bytes.size();) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(begin, end - begin);
        begin = end + 1;
        number++;
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line = line.substr(0, line.find('#'));
        const std::size_t word_begin = line.find_first_not_of(" \t");
        if (word_begin == std::string::npos)
            continue;
        const std::size_t word_end = std::min(line.find_first_of(" \t", word_begin), line.size());
        const std::string word = line.substr(word_begin, word_end - word_begin);
        const std::size_t next_begin = line.find_first_not_of(" \t", word_end);
        const std::string next =
            next_begin == std::string::npos
                ? ""
                : line.substr(next_begin, line.find_first_of(" \t", next_begin) - next_begin);
        // A plain number with a multiplier apart from it would be read as ohms.
        const bool plain_number = !word.empty() &&
                                  word.find_first_not_of("0123456789.") == std::string::npos &&
                                  std::count(word.begin(), word.end(), '.') <= 1 && word != ".";
        const bool lone_multiplier =
            next == "k" || next == "K" || next == "M" || next == "k\xCE\xA9" || next == "M\xCE\xA9";
        if (plain_number && lone_multiplier) {
            error = std::string(NAME) + ":" + std::to_string(number) + ": unit apart from its value: ";
            return false;
        }
        std::int64_t milliohms = 0;
        const resistance_scan scan = word.find('\0') == std::string::npos
                                         ? scan_resistance(word.c_str(), milliohms)
                                         : resistance_scan::not_a_resistance;
        const char* reason = scan == resistance_scan::not_a_resistance        ? "not a resistance"
                             : scan == resistance_scan::finer_than_a_milliohm ? "finer than a milliohm"
                             : milliohms < PART_MILLIOHMS_MIN || milliohms > PART_MILLIOHMS_MAX
                                 ? "out of range"
                                 : nullptr;
        if (reason) {
            error = std::string(NAME) + ":" + std::to_string(number) + ": " + reason + ": ";
            return false;
        }
        values.insert(milliohms);
    }
    if (values.size() > PARTS_MAX)
        error = std::string(NAME) + ": more than 960 values";
    else if (values.empty())
        error = std::string(NAME) + ": no values";
    return error.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    std::vector<std::int64_t> milliohms = SET_IN_FORCE;
    std::string error;
    const bool accepted = read_parts_text(NAME, bytes, size, milliohms, error);

    std::set<std::int64_t> expected_values;
    std::string expected_error;
    const bool expected = reference_reading(std::string(bytes, size), expected_values, expected_error);
    FUZZ_CHECK(accepted == expected, "accepted %d, the plain reading %d (\"%s\")", accepted, expected,
               (accepted ? expected_error : error).c_str());

    if (accepted) {
        FUZZ_CHECK(!milliohms.empty() && milliohms.size() <= PARTS_MAX, "%zu values", milliohms.size());
        for (std::size_t i = 0; i < milliohms.size(); i++) {
            FUZZ_CHECK(milliohms[i] >= PART_MILLIOHMS_MIN && milliohms[i] <= PART_MILLIOHMS_MAX,
                       "value %ld out of range", static_cast<long>(milliohms[i]));
            FUZZ_CHECK(i == 0 || milliohms[i - 1] < milliohms[i], "values %ld, %ld not ascending",
                       static_cast<long>(milliohms[i - 1]), static_cast<long>(milliohms[i]));
        }
        FUZZ_CHECK(
            std::equal(milliohms.begin(), milliohms.end(), expected_values.begin(), expected_values.end()),
            "%zu values, the plain reading %zu", milliohms.size(), expected_values.size());
        FUZZ_CHECK(error.empty(), "error \"%s\" given with the values", error.c_str());
        return 0;
    }
    FUZZ_CHECK(milliohms == SET_IN_FORCE, "a refused file changed the values (\"%s\")", error.c_str());
    FUZZ_CHECK(error.compare(0, sizeof NAME, std::string(NAME) + ":") == 0, "\"%s\" does not name the file",
               error.c_str());
    FUZZ_CHECK(error.size() <= LONGEST_MESSAGE, "a message of %zu bytes", error.size());
    for (const char c : error)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a control byte in \"%s\"",
                   error.c_str());
    // A line's message ends with its word as shown; the plain reading stops before the word.
    FUZZ_CHECK(error.compare(0, expected_error.size(), expected_error) == 0,
               "\"%s\", the plain reading \"%s\"", error.c_str(), expected_error.c_str());
    return 0;
}
