// Fuzz target: the import's reading of one line into a target and its label.
//
// Input: the line's bytes (a NUL ends the line, as it ends the scanned text).
//
// Checks: a target is whole ohms from 1 to 10999999; a first word that the command line takes as
// a target gives that target; any other target is the value the C library reads from the line's
// number, with no ASCII letter glued to it; the label is the start of the next word, at most 10
// bytes, cut between UTF-8 characters; a line of blanks alone is blank, and nothing else is.
#include "fuzz_check.h"
#include "import_file.h"
#include "target_value.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string line = bytes.c_str();
    long ohms = 0;
    std::string label;
    const import_line kind = scan_import_line(bytes, ohms, label);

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
    long word_ohms = 0;
    const target_check word = check_target_word(line.substr(begin, end - begin).c_str(), word_ohms);
    if (word == target_check::ok) {
        FUZZ_CHECK(kind == import_line::target && ohms == word_ohms, "\"%s\" is the target %ld", line.c_str(),
                   word_ohms);
    }
    if (kind != import_line::target)
        return 0;

    FUZZ_CHECK(ohms >= TARGET_OHMS_MIN && ohms <= TARGET_OHMS_MAX, "target %ld from \"%s\"", ohms,
               line.c_str());
    std::size_t label_begin = end;
    if (word != target_check::ok) {
        char* number_end = nullptr;
        const double number = std::strtod(line.c_str() + begin, &number_end);
        FUZZ_CHECK(number == static_cast<double>(ohms), "target %ld from the number %g in \"%s\"", ohms,
                   number, line.c_str());
        FUZZ_CHECK(!is_ascii_letter(*number_end), "a letter glued to the number in \"%s\"", line.c_str());
        label_begin = static_cast<std::size_t>(number_end - line.c_str());
    }
    while (label_begin < line.size() && is_space(line[label_begin]))
        label_begin++;
    std::size_t label_end = label_begin;
    while (label_end < line.size() && !is_space(line[label_end]))
        label_end++;
    const std::string word_after = line.substr(label_begin, label_end - label_begin);
    FUZZ_CHECK(label.size() <= IMPORT_LABEL_MAX && word_after.compare(0, label.size(), label) == 0,
               "label \"%s\" of \"%s\"", label.c_str(), line.c_str());
    // Shorter than the word's first ten bytes only where that would end inside a character.
    FUZZ_CHECK(label.size() == std::min(word_after.size(), IMPORT_LABEL_MAX) ||
                   (static_cast<unsigned char>(word_after[IMPORT_LABEL_MAX]) & 0xC0) == 0x80,
               "label \"%s\" cut short in \"%s\"", label.c_str(), line.c_str());
    return 0;
}
