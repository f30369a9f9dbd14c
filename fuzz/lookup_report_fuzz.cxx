// Fuzz target: the lookup's label and target scans and its report, over any Target Value text,
// tolerance and voltage, in both connections and in E24 and the union of E24 and E96.
//
// Input: one flags byte (bit 0 set: series connection; bit 1 set: the E24 and E96 union), then
// the tolerance text, a LF, the voltage text, a LF, and the Target Value text. The tolerance and
// voltage are read as their fields read a typed value, without any range check.
//
// Under the fuzzer's instrumentation the union's table takes some 30 ms to rebuild, fifteen times
// the E24 one, and inputs that alternate between the two would spend most of a run rebuilding.
// So the fuzz build makes one program per series (LOOKUP_FUZZ_ESERIES fixes it and bit 1 is not
// read); the replay of the corpus follows bit 1.
//
// Checks: no line longer than 119 characters; the target is the text's leading integer,
// saturated; the label is a word of the text of at most 100 characters; the result lines are a
// run of consecutive table entries that holds every combination inside the window and none
// outside it.
#include "combination_table.h"
#include "fuzz_check.h"
#include "lookup_report.h"
#include "nothing_within.h"
#include "query_text.h"
#include "result_line.h"
#include "target_text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::size_t LONGEST_LINE = LINE_BUFFER_SIZE - 1;
// Slack for the tolerance: the window is exact for the decimal the field shows, the check here
// works with the double next to it. Only combinations this close to an edge are left unjudged.
const long double EDGE_SLACK = 1e-9L;

int built_code = 0;
int built_mode = -1;

// Rebuilding the union's parallel table takes a while: only when the input asks for another one.
void use_table(int code, int mode) {
    if (code == built_code && mode == built_mode)
        return;
    res_create_set(code);
    res_create_current_combos(mode);
    built_code = code;
    built_mode = mode;
}

void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

// The C library's reading of a leading decimal integer, saturated to int.
int leading_integer(const char* text) {
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The label as the C library's decimal reading of the number gives it. Its strtod also reads
// hexadecimal floats, infinity and not-a-number, none of which is a number of the Target Value
// text: after "0x" the number is the 0 and the word starts at the x; "inf" and "nan" are no
// number at all.
std::string expected_label(const char* text) {
    const char* p = text;
    while (is_space(*p))
        p++;
    const char* after_sign = p + (*p == '+' || *p == '-');
    const char* word = nullptr;
    if (after_sign[0] == '0' && (after_sign[1] == 'x' || after_sign[1] == 'X')) {
        word = after_sign + 1;
    } else if (std::strchr("iInN", after_sign[0]) == nullptr || after_sign[0] == '\0') {
        char* end = nullptr;
        std::strtod(text, &end);
        if (end != text)
            word = end;
    }
    if (!word)
        return "";
    while (is_space(*word))
        word++;
    std::size_t length = 0;
    while (word[length] && !is_space(word[length]))
        length++;
    return std::string(word, length < LABEL_MAX ? length : LABEL_MAX);
}

void check_label(const char* text) {
    char label[LABEL_MAX + 1];
    std::memset(label, 'x', sizeof label);
    scan_label(text, label, LABEL_MAX);
    FUZZ_CHECK(std::memchr(label, '\0', sizeof label), "label not terminated");
    const std::string expected = expected_label(text);
    FUZZ_CHECK(expected == label, "label \"%s\", expected \"%s\", for \"%s\"", label, expected.c_str(), text);
}

// Whether value lies within the window, the half-width shrunk (inward) or grown (outward) by the
// slack.
bool within(double value, int target, long double half_width, long double slack) {
    const long double distance = std::fabs(static_cast<long double>(value) - target);
    return distance <= half_width * (1 + slack);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const bool series = data[0] & 1;
#ifdef LOOKUP_FUZZ_ESERIES
    const int code = LOOKUP_FUZZ_ESERIES;
#else
    const int code = data[0] & 2 ? SERIES_E24_E96 : SERIES_E24;
#endif
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t first_end = rest.find('\n');
    const std::size_t second_end =
        first_end == std::string::npos ? first_end : rest.find('\n', first_end + 1);
    if (second_end == std::string::npos)
        return 0;
    const std::string tolerance_text = rest.substr(0, first_end);
    const std::string voltage_text = rest.substr(first_end + 1, second_end - first_end - 1);
    const std::string target_text =
        rest.substr(second_end + 1); // ends at its first NUL, as a field's text does
    const double tolerance = std::strtod(tolerance_text.c_str(), nullptr);
    const double voltage = std::strtod(voltage_text.c_str(), nullptr);
    const char* text = target_text.c_str();

    const int target = scan_target(text);
    FUZZ_CHECK(target == leading_integer(text), "target %d for \"%s\"", target, text);
    check_label(text);

    use_table(code, series ? 1 : 0);
    std::vector<std::string> lines;
    write_lookup_report(*res_table(), query_from_text(text, tolerance, voltage, series), collect, &lines);

    FUZZ_CHECK(!lines.empty(), "no header");
    for (const std::string& line : lines)
        FUZZ_CHECK(line.size() <= LONGEST_LINE, "line of %zu characters: %s", line.size(), line.c_str());
    FUZZ_CHECK(lines[0].compare(0, 7, series ? "SERIES " : "PARALLE") == 0, "header %s", lines[0].c_str());

    // A report with nothing within its window says so, then shows the closest outside it.
    const bool nothing_within = lines.size() > 1 && lines[1] == NO_COMBINATION_WITHIN_TOLERANCE;
    const std::size_t results = nothing_within ? 0 : lines.size() - 1;
    if (!(tolerance >= 0)) {
        FUZZ_CHECK(results == 0, "%zu result lines for the tolerance %g", results, tolerance);
        return 0;
    }
    const int count = res_current_set_count();
    // The window of the target 0 is the target itself, whatever the tolerance (even an infinite one).
    const long double half_width =
        target == 0 ? 0 : std::fabs(static_cast<long double>(target)) * tolerance / 100;

    // Every result line names the table entry after the one before.
    int first = -1;
    for (std::size_t k = 0; k < results; k++) {
        const char* line = lines[k + 1].c_str();
        char* r1_end = nullptr;
        char* r2_end = nullptr;
        // Members show whole ohms or one decimal: read them back in tenths.
        const std::int32_t r1 = static_cast<std::int32_t>(std::lround(std::strtod(line, &r1_end) * 10));
        const std::int32_t r2 = static_cast<std::int32_t>(std::lround(std::strtod(r1_end, &r2_end) * 10));
        FUZZ_CHECK(r1_end != line && r2_end != r1_end, "result line %s", line);
        if (k == 0) {
            // The line shows the value to a tenth: start at the first entry that could show it.
            const float shown = std::strtof(lines[1].c_str() + 20, nullptr);
            int low = 0, high = count;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                if (res_get_current(middle) < shown - 0.051f)
                    low = middle + 1;
                else
                    high = middle;
            }
            for (int i = low; i < count && first < 0; i++)
                if ((res_get_r1_milliohms(i) / MILLIOHMS_PER_TENTH) == r1 &&
                    (res_get_r2_milliohms(i) / MILLIOHMS_PER_TENTH) == r2)
                    first = i;
            FUZZ_CHECK(first >= 0, "%d and %d are not in the table", r1, r2);
        }
        const int index = first + static_cast<int>(k);
        FUZZ_CHECK(index < count && (res_get_r1_milliohms(index) / MILLIOHMS_PER_TENTH) == r1 &&
                       (res_get_r2_milliohms(index) / MILLIOHMS_PER_TENTH) == r2,
                   "result line %zu is not table entry %d: %s", k + 1, index, lines[k + 1].c_str());
        const double value = res_get_current(index);
        FUZZ_CHECK(within(value, target, half_width, EDGE_SLACK), "%.3f listed outside %d +/- %Lg", value,
                   target, half_width);
    }

    // Nothing inside the window is missing: the entries just outside the listed run are not inside,
    // but the empty position with itself (no resistor in series, the open circuit in parallel).
    const int end = first < 0 ? 0 : first + static_cast<int>(results);
    int low = 0, high = count; // first entry not below the shrunk window
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const double value = res_get_current(middle);
        if (value < target && !within(value, target, half_width, -EDGE_SLACK))
            low = middle + 1;
        else
            high = middle;
    }
    for (int i = low; i < count && within(res_get_current(i), target, half_width, -EDGE_SLACK); i++)
        FUZZ_CHECK(
            (res_get_r1_entry(i) == 0 && res_get_r2_entry(i) == 0) || (first >= 0 && i >= first && i < end),
            "%.3f (entry %d) inside %d +/- %Lg is not listed", res_get_current(i), i, target, half_width);
    return 0;
}
