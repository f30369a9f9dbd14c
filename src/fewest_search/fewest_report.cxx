/*
 * Renders a finished fewest_report as text lines or as CSV rows, without changing it. Both forms
 * take their numbers from numbers_of, which works out the combined value and the error anew from
 * the shown combination, padded for text and bare for CSV. The text form measures labels in
 * characters rather than bytes, so that UTF-8 labels do not shift the columns. Neither form reads
 * the shown combination of an unreachable target.
 */
#include "fewest_report.h"

#include "fixed_digits.h"
#include "lookup_report.h"
#include "result_line.h"

#include <algorithm>
#include <cstdio>

// The rows of fewest_csv_rows must keep to these seven columns. The extern declaration in the
// header is what lets other files link to this array, as a const at namespace scope is otherwise
// local to its file.
const char FEWEST_CSV_HEADER[] = "label,target,form,r1,r2,combined,error_percent";

namespace {

// After the label column.
const char TARGET_LINE[] = " %8s  %-8s %7s %7s   %s   err=%s%%";
// This width and the next also size the buffers in numbers_of, so a wider column must be set here,
// not at the call.
const int COMBINED_WIDTH = 10;
const int ERROR_WIDTH = 6;
const char UNREACHABLE_LINE[] = " %8s  unreachable";
const std::size_t LABEL_WIDTH_MIN = 10;
const char ELLIPSIS[] = "\xe2\x80\xa6";

const int TOLERANCE_WIDTH = 4;

const char* form_name(combination_form form) {
    switch (form) {
    case combination_form::series:
        return "series";
    case combination_form::parallel:
        return "parallel";
    case combination_form::single:
        break;
    }
    return "single";
}

// Relies on at least one connection being allowed: without series it answers parallel.
const char* connections_name(allowed_connections allowed) {
    if (allowed.series && allowed.parallel)
        return "series or parallel";
    return allowed.series ? "series" : "parallel";
}

std::string member_text(std::int64_t milliohms) {
    char text[MEMBER_TEXT_SIZE];
    format_member(text, milliohms);
    return text;
}

// The combined value and its error, each the exact value rounded once, as a lookup's report writes
// them; width 0 leaves them unpadded for CSV.
struct shown_numbers {
    std::string combined;
    std::string error;
};

shown_numbers numbers_of(const fewest_report_target& target, int combined_width, int error_width) {
    const exact_value value = value_of(target.shown);
    // The writers return the place after their last character, and the extra 1 leaves room for the
    // terminator put there.
    char combined[EXACT_TEXT_MAX + COMBINED_WIDTH + 1];
    char error[EXACT_TEXT_MAX + ERROR_WIDTH + 1];
    *put_combined_ohms(combined, value, combined_decimals(target.target), combined_width) = '\0';
    *put_error_percent(error, value, target.target, error_width) = '\0';
    return {combined, error};
}

// The count comes first, then the values; an empty list gives the title and 0 alone.
std::string values_line(const char* title, const std::vector<std::int64_t>& milliohms) {
    std::string line = title + std::to_string(milliohms.size());
    for (std::size_t i = 0; i < milliohms.size(); i++)
        line += (i == 0 ? "  " : " ") + member_text(milliohms[i]);
    return line;
}

// The held values that the shown lines use: those that are not chosen.
std::vector<std::int64_t> held_used(const fewest_report& report) {
    std::vector<std::int64_t> used;
    for (const fewest_report_target& target : report.targets) {
        if (!target.reachable)
            continue;
        // A member of 0 is an unused place, not a value. The binary search relies on
        // chosen_milliohms being ascending.
        for (std::int64_t member : {target.shown.r1, target.shown.r2})
            if (member != 0 &&
                !std::binary_search(report.chosen_milliohms.begin(), report.chosen_milliohms.end(), member))
                used.push_back(member);
    }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
}

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continue a character.
std::size_t characters_in(const std::string& text) {
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The label as the text report shows it: cut between characters, with an ellipsis.
std::string shown_label(const std::string& label) {
    if (characters_in(label) <= LABEL_SHOWN_MAX)
        return label;
    std::string cut;
    std::size_t characters = 0;
    for (char c : label) {
        const bool starts_character = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // Stops at the first byte of the 15th character, so 14 characters and the ellipsis make up
        // the full 15 and no character is split.
        if (starts_character && ++characters == LABEL_SHOWN_MAX)
            break;
        cut += c;
    }
    return cut + ELLIPSIS;
}

// The bound's unit follows the request: a cost when values have a price, otherwise a number of
// values. Only an unproven answer names its time and bound.
std::string third_line(const fewest_report& report) {
    const std::string best_found = "Best found in " + std::to_string(report.seconds) + " s; ";
    if (report.value_cost > 0)
        return report.proven
                   ? "Proven best at a value cost of " + std::to_string(report.value_cost) + "."
                   : best_found + "a cost of at least " + std::to_string(report.cost_bound) + " is needed.";
    return report.proven ? "Proven fewest."
                         : best_found + "at least " + std::to_string(report.values_bound) + " are needed.";
}

} // namespace

std::vector<std::string> fewest_report_lines(const fewest_report& report) {
    std::vector<std::string> lines;
    // Holds the part after the label only; the label, which may have more bytes than characters,
    // is joined on as a string.
    char line[160 + 2 * EXACT_TEXT_MAX];
    const std::size_t count = report.targets.size();
    // Built whole: a parts file's name has no length limit.
    lines.push_back("FEWEST VALUES  " + report.set_name + "  +/-  " +
                    shown_tolerance(report.tolerance_percent, TOLERANCE_WIDTH) + "%  " +
                    connections_name(report.allowed) + "  " + std::to_string(count) +
                    (count == 1 ? " target" : " targets"));
    lines.push_back(values_line("Values: ", report.chosen_milliohms));
    if (report.held_given)
        lines.push_back(values_line("Held: ", held_used(report)));
    lines.push_back(third_line(report));
    std::size_t label_width = LABEL_WIDTH_MIN;
    for (const fewest_report_target& target : report.targets)
        label_width = std::max(label_width, characters_in(shown_label(target.label)));
    for (const fewest_report_target& target : report.targets) {
        char target_text[MEMBER_TEXT_SIZE];
        format_member(target_text, target.target);
        const std::string ohms = target_text;
        std::string label = shown_label(target.label);
        // Pads by hand because printf widths count bytes: at a width of 10, a label of 5
        // characters in 7 bytes gets 5 spaces, not 3. label_width is the maximum over these same
        // cut labels, so the difference cannot go below 0.
        label.append(label_width - characters_in(label), ' ');
        if (!target.reachable) {
            std::snprintf(line, sizeof line, UNREACHABLE_LINE, ohms.c_str());
        } else {
            const shown_numbers numbers = numbers_of(target, COMBINED_WIDTH, ERROR_WIDTH);
            const bool pair = target.shown.form != combination_form::single;
            std::snprintf(line, sizeof line, TARGET_LINE, ohms.c_str(), form_name(target.shown.form),
                          member_text(target.shown.r1).c_str(),
                          pair ? member_text(target.shown.r2).c_str() : "", numbers.combined.c_str(),
                          numbers.error.c_str());
        }
        lines.push_back(label + line);
    }
    return lines;
}

std::vector<std::string> fewest_csv_rows(const fewest_report& report) {
    std::vector<std::string> rows;
    for (const fewest_report_target& target : report.targets) {
        std::string row;
        // The label goes out in full here, as the cut is for the text columns.
        append_csv_field(row, target.label);
        char target_text[MEMBER_TEXT_SIZE];
        format_member(target_text, target.target);
        row += "," + std::string(target_text) + ",";
        if (!target.reachable) {
            // The word takes the form column, and four empty fields keep the row at seven.
            rows.push_back(row + "unreachable,,,,");
            continue;
        }
        const shown_numbers numbers = numbers_of(target, 0, 0);
        const bool pair = target.shown.form != combination_form::single;
        row += std::string(form_name(target.shown.form)) + "," + member_text(target.shown.r1) + "," +
               (pair ? member_text(target.shown.r2) : "") + "," + numbers.combined + "," + numbers.error;
        rows.push_back(row);
    }
    return rows;
}
