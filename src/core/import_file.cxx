#include "import_file.h"

#include "line_reader.h"
#include "number_text.h"
#include "progress_checks.h"
#include "target_value.h"

#include <algorithm>
#include <cstdint>

namespace {

// Lines that hold no target cost a scan each: thousands of them come to well under a millisecond.
const unsigned LINES_PER_CHECK = 4096;

// The share of a file taken as lines, when it has a size (0 for a pipe or a terminal); below 1
// until the reading is done.
class file_share {
public:
    explicit file_share(std::FILE* file) {
        const long here = std::ftell(file);
        if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
            return;
        size_ = static_cast<double>(std::ftell(file));
        if (std::fseek(file, here, SEEK_SET) != 0)
            size_ = 0;
    }
    // A line and its line end taken.
    void take(const std::string& line) { taken_ += static_cast<double>(line.size()) + 1; }
    double now() const { return size_ > 0 ? std::min(taken_ / (size_ + 1), 1.0) : 0; }

private:
    double size_ = 0;
    double taken_ = 0;
};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A word that keeps the number rule ("1e3", "+1200", "1200,0") naming whole milliohms, as a target.
target_check number_as_target(const std::string& word, std::int64_t& milliohms) {
    typed_decimal number;
    if (!read_number(word, &number, nullptr))
        return target_check::not_a_resistance;
    if (number.negative && number.digits != 0)
        return target_check::out_of_range;
    // Whole milliohms within range have at most 12 digits: a larger power of ten is out of range, a
    // negative one below a milliohm leaves a fraction unless the digits end in zeros, which the reader
    // dropped.
    const int MILLIOHM_PLACES = 3;
    const int exponent = number.exponent + MILLIOHM_PLACES;
    if (exponent < 0)
        return target_check::finer_than_a_milliohm;
    std::uint64_t value = number.digits;
    for (int i = 0; i < exponent; i++) {
        if (value > static_cast<std::uint64_t>(TARGET_MILLIOHMS_MAX))
            return target_check::out_of_range;
        value *= 10;
    }
    if (value < static_cast<std::uint64_t>(TARGET_MILLIOHMS_MIN) ||
        value > static_cast<std::uint64_t>(TARGET_MILLIOHMS_MAX))
        return target_check::out_of_range;
    milliohms = static_cast<std::int64_t>(value);
    return target_check::ok;
}

} // namespace

import_line scan_import_line(const std::string& line, std::int64_t& milliohms, std::string& label) {
    typed_target target;
    text_refusal refused;
    if (read_target_text(line.c_str(), IMPORT_LABEL_MAX, &target, &refused)) {
        milliohms = target.milliohms;
        label = target.label;
        return import_line::target;
    }
    if (refused.rule == TARGET_EMPTY)
        return import_line::blank;
    if (refused.rule != target_rule(target_check::not_a_resistance))
        return import_line::skipped;
    // Not a resistance word: the whole first word may still keep the number rule. What follows it
    // is read as after a resistance word, "1e3 ohm R5" as "1000 ohm R5".
    std::size_t begin = 0;
    while (is_space(line[begin]))
        begin++;
    std::size_t end = begin;
    while (end < line.size() && !is_space(line[end]))
        end++;
    std::int64_t number_milliohms = 0;
    if (number_as_target(line.substr(begin, end - begin), number_milliohms) != target_check::ok)
        return import_line::skipped;
    // The number written again as a resistance word, "1e3" as "1000.000", so that what follows it is
    // read as after any target.
    std::string digits = std::to_string(number_milliohms);
    digits.insert(0, digits.size() < 4 ? 4 - digits.size() : 0, '0');
    digits.insert(digits.size() - 3, ".");
    const std::string rest = digits + line.substr(end);
    if (!read_target_text(rest.c_str(), IMPORT_LABEL_MAX, &target, nullptr))
        return import_line::skipped;
    milliohms = target.milliohms;
    label = target.label;
    return import_line::target;
}

int read_import_file(std::FILE* file, target_sink sink, void* context, import_summary& summary,
                     search_progress* progress) {
    summary = import_summary();
    progress_checks checks(progress, LINES_PER_CHECK);
    file_share share(file);
    const int reason = read_lines(file, [&](const std::string& line, std::size_t number) {
        std::int64_t milliohms = 0;
        std::string label;
        const import_line kind = scan_import_line(line, milliohms, label);
        share.take(line);
        // A target's report is worth a question of its own.
        if ((kind == import_line::target || checks.due()) && !checks.carry_on(share.now()))
            return false;
        switch (kind) {
        case import_line::target:
            summary.targets++;
            sink(milliohms, label.c_str(), context);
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
    if (reason == 0)
        checks.carry_on(1);
    return reason;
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
