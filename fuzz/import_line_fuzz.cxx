// Fuzz target: the import's reading of one line into a target and its label.
//
// Input: the line's bytes (a NUL ends the line, as it ends the scanned text).
//
// Checks: a target is whole milliohms from 0.001 to 100000000 ohms; a first word that the command line takes
// as a target gives that target, unless a lone multiplier follows a plain number ("47 k"); any other target
// is the value the C library reads from the whole first word, a comma taken as a point; the label is the
// start of the next word (of the one after a lone unit of ohms), at most 10 bytes, cut between UTF-8
// characters; a line of blanks alone is blank, and nothing else is.
#include "fuzz_check.h"
#include "import_file.h"
#include "resistance_text.h"
#include "target_value.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The word at or after begin; begin moves past it.
std::string next_word(const std::string& line, std::size_t& begin) {
    while (begin < line.size() && is_space(line[begin]))
        begin++;
    std::size_t end = begin;
    while (end < line.size() && !is_space(line[end]))
        end++;
    const std::string word = line.substr(begin, end - begin);
    begin = end;
    return word;
}

lone_unit unit_of(const std::string& word) { return lone_unit_of(word.data(), word.data() + word.size()); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string line = bytes.c_str();
    std::int64_t milliohms = 0;
    std::string label;
    const import_line kind = scan_import_line(bytes, milliohms, label);

    std::size_t begin = 0;
    while (begin < line.size() && is_space(line[begin]))
        begin++;
    FUZZ_CHECK((kind == import_line::blank) == (begin == line.size()), "blank %d for \"%s\"",
               kind == import_line::blank, line.c_str());
    if (kind == import_line::blank)
        return 0;
    std::size_t end = begin;
    while (end < line.size() && !is_space(line[end]))
        end++;
    const std::string first = line.substr(begin, end - begin);
    std::size_t after_first = end;
    const std::string second = next_word(line, after_first);
    std::int64_t word_milliohms = 0;
    const target_check word = check_target_word(first.c_str(), word_milliohms);
    const bool plain = is_plain_number(first.data(), first.data() + first.size());
    if (word == target_check::ok && !(plain && unit_of(second) == lone_unit::multiplier)) {
        FUZZ_CHECK(kind == import_line::target && milliohms == word_milliohms, "\"%s\" is the target %lld",
                   line.c_str(), static_cast<long long>(word_milliohms));
    }
    if (kind != import_line::target)
        return 0;

    FUZZ_CHECK(milliohms >= TARGET_MILLIOHMS_MIN && milliohms <= TARGET_MILLIOHMS_MAX,
               "target %lld from \"%s\"", static_cast<long long>(milliohms), line.c_str());
    FUZZ_CHECK(!(plain && unit_of(second) == lone_unit::multiplier), "unit apart taken in \"%s\"",
               line.c_str());
    if (word != target_check::ok) {
        std::string number_text = first;
        std::replace(number_text.begin(), number_text.end(), ',', '.');
        char* number_end = nullptr;
        const double number = std::strtod(number_text.c_str(), &number_end);
        // The number to the milliohm: its double is that of the milliohms over 1000, both rounded once.
        FUZZ_CHECK(number == static_cast<double>(milliohms) / 1000,
                   "target %lld from the number %g in \"%s\"", static_cast<long long>(milliohms), number,
                   line.c_str());
        FUZZ_CHECK(*number_end == '\0', "the whole first word is the number in \"%s\"", line.c_str());
    }
    // A lone unit of ohms after a number is passed over; a number word reads as its plain digits.
    std::size_t label_begin = end;
    std::string word_after = next_word(line, label_begin);
    if ((plain || word != target_check::ok) && unit_of(word_after) == lone_unit::ohms)
        word_after = next_word(line, label_begin);
    FUZZ_CHECK(label.size() <= IMPORT_LABEL_MAX && word_after.compare(0, label.size(), label) == 0,
               "label \"%s\" of \"%s\"", label.c_str(), line.c_str());
    // Shorter than the word's first ten bytes only where that would end inside a character.
    FUZZ_CHECK(label.size() == std::min(word_after.size(), IMPORT_LABEL_MAX) ||
                   (static_cast<unsigned char>(word_after[IMPORT_LABEL_MAX]) & 0xC0) == 0x80,
               "label \"%s\" cut short in \"%s\"", label.c_str(), line.c_str());
    return 0;
}
