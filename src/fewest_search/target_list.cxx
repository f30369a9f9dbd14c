/*
 * Turns each line of a file into a target with an optional tolerance of its own, and tallies the
 * lines taken and skipped. read_lines hands each line to a callback, where scan_import_line sorts
 * it and yields value and label; the line is then split again to find a third word. An unreadable
 * tolerance costs the whole line.
 */
#include "target_list.h"

#include "line_reader.h"
#include "number_text.h"

#include <cstdlib>

namespace {

std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while ((start = line.find_first_not_of(" \t", start)) != std::string::npos) {
        // For the line's last word end is npos: substr then stops at the end of the text, and the
        // next search from npos finds nothing, which ends the loop.
        const std::size_t end = line.find_first_of(" \t", start);
        words.push_back(line.substr(start, end - start));
        start = end;
    }
    return words;
}

// The count keeps rising after the list of line numbers is full.
void skip(import_summary& summary, std::size_t number) {
    summary.skipped++;
    if (summary.first_skipped.size() < SKIPPED_LINES_SHOWN)
        summary.first_skipped.push_back(number);
}

} // namespace

bool read_tolerance_word(const std::string& word, typed_decimal& percent) {
    if (word.size() < 2 || word.back() != '%')
        return false;
    std::string number = word.substr(0, word.size() - 1);
    int digits = 0;
    int separators = 0;
    for (char& c : number) {
        // Either separator becomes a point, so "0,5%" is read as 0.5; "1.000,5%" has two and is
        // refused, as is a sign.
        if (c == ',' || c == '.') {
            c = '.';
            separators++;
        } else if (c >= '0' && c <= '9') {
            digits++;
        } else {
            return false;
        }
    }
    if (digits == 0 || separators > 1)
        return false;
    std::string error;
    return read_number(number, &percent, &error);
}

int read_target_list(std::FILE* file, target_list& list) {
    import_summary& summary = list.summary;
    // Only the summary starts afresh; targets are added after those already in the list.
    summary = import_summary();
    return read_lines(file, [&](const std::string& line, std::size_t number) {
        std::int64_t milliohms = 0;
        std::string label;
        switch (scan_import_line(line, milliohms, label)) {
        case import_line::target: {
            typed_decimal own = {};
            const std::vector<std::string> words = words_of(line);
            // A third word is a tolerance only when it says so with %; a mistyped one is not
            // taken for the default.
            const bool own_tolerance = words.size() >= 3 && !words[2].empty() && words[2].back() == '%';
            if (own_tolerance && !read_tolerance_word(words[2], own)) {
                skip(summary, number);
                break;
            }
            summary.targets++;
            list.targets.push_back({label, milliohms, own_tolerance, own});
            break;
        }
        case import_line::skipped:
            skip(summary, number);
            break;
        case import_line::blank:
            break;
        }
        return true;
    });
}
