#include "import_file.h"

#include "line_reader.h"
#include "target_text.h"
#include "target_value.h"

#include <algorithm>

namespace {

// An exponent past this many places beyond the number's own digits leaves a value that is out of
// range or not whole whatever the digits: capping it keeps the written-out number short.
const long EXPONENT_MARGIN = 20;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A decimal number as the C library reads it ("+1.5e3"), written out as a resistance word in
// plain digits ("1500"), exactly. A negative number gives "-", which no reading accepts.
std::string plain_digits_of(const char* begin, const char* end) {
    if (*begin == '-')
        return "-";
    if (*begin == '+')
        begin++;
    std::string digits;
    long point = -1;
    const char* p = begin;
    for (; p != end && (is_digit(*p) || *p == '.'); p++) {
        if (*p == '.')
            point = static_cast<long>(digits.size());
        else
            digits.push_back(*p);
    }
    if (point < 0)
        point = static_cast<long>(digits.size());
    long exponent = 0;
    if (p != end) { // 'e' or 'E', then a signed exponent
        const bool negative = *++p == '-';
        if (*p == '+' || *p == '-')
            p++;
        const long cap = static_cast<long>(digits.size()) + EXPONENT_MARGIN;
        for (; p != end; p++)
            exponent = std::min(exponent * 10 + (*p - '0'), cap);
        if (negative)
            exponent = -exponent;
    }
    point += exponent;
    if (point <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    } else if (point > static_cast<long>(digits.size())) {
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    }
    if (point < static_cast<long>(digits.size()))
        digits.insert(static_cast<std::size_t>(point), 1, '.');
    return digits;
}

} // namespace

import_line scan_import_line(const std::string& line, long& ohms, std::string& label) {
    const char* begin = line.c_str();
    while (is_space(*begin))
        begin++;
    if (!*begin)
        return import_line::blank;
    const char* word_end = begin;
    while (*word_end && !is_space(*word_end))
        word_end++;

    std::string word(begin, word_end);
    const char* label_from = word_end;
    if (check_target_word(word.c_str(), ohms) == target_check::not_a_resistance) {
        number_and_word scanned;
        if (!scan_number_and_word(begin, scanned) || is_ascii_letter(*scanned.number_end))
            return import_line::skipped;
        word = plain_digits_of(scanned.number_begin, scanned.number_end);
        label_from = scanned.number_end;
    }
    if (check_target_word(word.c_str(), ohms) != target_check::ok)
        return import_line::skipped;

    while (is_space(*label_from))
        label_from++;
    const char* label_end = label_from;
    while (*label_end && !is_space(*label_end))
        label_end++;
    label = cut_between_characters(std::string(label_from, label_end), IMPORT_LABEL_MAX);
    return import_line::target;
}

int read_import_file(std::FILE* file, target_sink sink, void* context, import_summary& summary) {
    summary = import_summary();
    return read_lines(file, [&](const std::string& line, std::size_t number) {
        long ohms = 0;
        std::string label;
        switch (scan_import_line(line, ohms, label)) {
        case import_line::target:
            summary.targets++;
            sink(ohms, label.c_str(), context);
            break;
        case import_line::skipped:
            summary.skipped++;
            if (summary.first_skipped.size() < SKIPPED_LINES_SHOWN)
                summary.first_skipped.push_back(number);
            break;
        case import_line::blank:
            break;
        }
        return true;
    });
}

std::string import_summary_line(const import_summary& summary) {
    std::string line =
        "Import: " + std::to_string(summary.targets) + (summary.targets == 1 ? " target" : " targets");
    if (summary.skipped == 0)
        return line;
    line += ", " + std::to_string(summary.skipped) +
            (summary.skipped == 1 ? " line skipped: " : " lines skipped: ");
    for (std::size_t i = 0; i < summary.first_skipped.size(); i++)
        line += (i ? ", " : "") + std::to_string(summary.first_skipped[i]);
    if (summary.skipped > summary.first_skipped.size())
        line += ", ...";
    return line;
}
