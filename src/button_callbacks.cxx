#include "button_callbacks.h"

#include "browser_log.h"
#include "pc_gui.h"
#include "resistor_calc.h"

#include <FL/Fl_Input.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Value_Input.H>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int last_selected_series = SERIES_E24;

// ---- Text scans ----

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_space(const char* p) {
    while (is_space(*p))
        p++;
    return p;
}

const char* skip_digits(const char* p) {
    while (is_digit(*p))
        p++;
    return p;
}

// End of the decimal number at p (sign, digits, point, fraction, exponent), or null.
const char* decimal_number_end(const char* p) {
    if (*p == '+' || *p == '-')
        p++;
    const char* integer_end = skip_digits(p);
    bool has_digits = integer_end != p;
    p = integer_end;
    if (*p == '.') {
        const char* fraction_end = skip_digits(p + 1);
        has_digits = has_digits || fraction_end != p + 1;
        p = fraction_end;
    }
    if (!has_digits)
        return nullptr;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-')
            exponent++;
        if (is_digit(*exponent))
            p = skip_digits(exponent);
    }
    return p;
}

} // namespace

bool scan_number_and_word(const char* text, number_and_word& result) {
    const char* number_begin = skip_space(text);
    const char* number_end = decimal_number_end(number_begin);
    if (!number_end)
        return false;
    const char* word_begin = skip_space(number_end);
    const char* word_end = word_begin;
    while (*word_end && !is_space(*word_end))
        word_end++;
    result = {number_begin, number_end, word_begin, static_cast<std::size_t>(word_end - word_begin)};
    return true;
}

void scan_label(const char* text, char* label, std::size_t max_length) {
    number_and_word scanned;
    std::size_t length = 0;
    if (scan_number_and_word(text, scanned)) {
        length = scanned.word_length < max_length ? scanned.word_length : max_length;
        std::memcpy(label, scanned.word_begin, length);
    }
    label[length] = '\0';
}

int scan_target(const char* text) {
    const char* p = skip_space(text);
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        p++;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    for (; is_digit(*p); p++) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > limit)
            magnitude = limit; // saturate, and keep reading digits
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// ---- The tolerance window ----

namespace {

// Unsigned 128-bit numbers, just what the exact comparisons below need, written out so that
// every compiler builds them. Products saturate at the largest value, far above anything the
// comparisons form otherwise (below 2^113).
struct wide {
    std::uint64_t high;
    std::uint64_t low;
};

const wide SATURATED = {UINT64_MAX, UINT64_MAX};

bool operator>(wide a, wide b) { return a.high != b.high ? a.high > b.high : a.low > b.low; }

wide times(wide a, std::uint64_t b) {
    const std::uint64_t MASK = 0xffffffffu;
    const std::uint64_t a0 = a.low & MASK, a1 = a.low >> 32, b0 = b & MASK, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & MASK) + (p10 & MASK);
    const std::uint64_t carry = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    if (a.high != 0 && b > UINT64_MAX / a.high)
        return SATURATED;
    const std::uint64_t high = a.high * b;
    if (high > UINT64_MAX - carry)
        return SATURATED;
    return {high + carry, (middle << 32) | (p00 & MASK)};
}

wide times_power_of_ten(wide value, int power) {
    for (int i = 0; i < power && (value.high != 0 || value.low != 0); i++) {
        value = times(value, 10);
        if (!(SATURATED > value))
            break;
    }
    return value;
}

// The window |value - target| <= |target| * tolerance / 100, with the tolerance taken as the
// decimal that the field shows and the user typed (0.7, not the binary fraction just below it),
// so that a combination exactly on an edge is listed and none outside is. The comparisons are
// done in exact integer arithmetic.
struct tolerance_window {
    int target;
    bool unbounded;       // an infinite tolerance takes every combination
    std::uint64_t digits; // the tolerance over 100 is digits * 10^-scale
    int scale;
};

// Shortest decimal that reads back as the same double, as digits times a power of ten.
void shortest_decimal(double value, std::uint64_t& digits, int& exponent) {
    const int MAX_PRECISION = 17; // always reads back
    char text[40];
    for (int precision = 1;; precision++) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, value);
        if (precision == MAX_PRECISION || std::strtod(text, nullptr) == value) {
            const char* p = text;
            digits = 0;
            for (; *p && *p != 'e'; p++)
                if (is_digit(*p))
                    digits = digits * 10 + (*p - '0');
            exponent = std::atoi(p + 1) - (precision - 1);
            return;
        }
    }
}

// tolerance_percent must be a number not below 0.
tolerance_window make_window_for(int target, double tolerance_percent) {
    tolerance_window window = {target, false, 0, 0};
    if (target == 0 || tolerance_percent == 0)
        return window;
    if (std::isinf(tolerance_percent)) {
        window.unbounded = true;
        return window;
    }
    int exponent;
    shortest_decimal(tolerance_percent, window.digits, exponent);
    window.scale = 2 - exponent;
    return window;
}

// Whether |value - target| exceeds the window's half-width. value is a combined value of the
// table: 0, or at least 1 and below 2^31, so that it scales to a whole number below.
bool outside(float value, const tolerance_window& window) {
    if (window.unbounded)
        return false;
    int exponent = 0;
    std::frexp(value, &exponent);
    const int value_scale = exponent < 24 ? 24 - exponent : 0; // value * 2^value_scale is whole
    const std::int64_t scaled_value = static_cast<std::int64_t>(std::ldexp(value, value_scale));
    const std::int64_t scaled_target =
        static_cast<std::int64_t>(window.target) * (std::int64_t{1} << value_scale);
    const std::int64_t difference = scaled_value - scaled_target;
    const wide distance = {0, static_cast<std::uint64_t>(difference < 0 ? -difference : difference)};
    const std::uint64_t magnitude =
        window.target < 0 ? -static_cast<std::int64_t>(window.target) : window.target;
    const wide half_width = times(times({0, magnitude}, window.digits), std::uint64_t{1} << value_scale);
    if (window.scale >= 0)
        return times_power_of_ten(distance, window.scale) > half_width;
    return distance > times_power_of_ten(half_width, -window.scale);
}

bool below(float value, const tolerance_window& window) {
    return value < window.target && outside(value, window);
}

bool above(float value, const tolerance_window& window) {
    return value > window.target && outside(value, window);
}

// First index of the sorted table that is not below the window.
int first_not_below(const tolerance_window& window) {
    int low = 0;
    int high = res_current_set_count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (below(res_get_current(middle), window))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// ---- Result lines ----

// A batch import writes over a million result lines, and the C library's general number
// formatting took most of its time. Numbers of the size a report shows are written here digit by
// digit, to the same text; anything else is left to the C library.

// Writes value as "%<width>i" does.
char* put_int(char* p, int value, int width) {
    char digits[12];
    int n = 0;
    std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        digits[n++] = '-';
    for (int pad = width - n; pad > 0; pad--)
        *p++ = ' ';
    while (n)
        *p++ = digits[--n];
    return p;
}

// Below this magnitude a value is written here; it keeps every line far inside the line buffer.
const float FIXED_POINT_LIMIT = 1e12f;

// Writes value as "%<width>.<decimals>f" does (decimals 1 or 2), or returns null for a value that
// is not finite or not below FIXED_POINT_LIMIT. A float's 24-bit significand times 10 or 100 is
// exact in a double, so rounding that product to a whole number in the current rounding mode
// (ties to even by default) rounds just as the C library rounds the exact decimal expansion; a
// negative value that rounds to zero keeps its sign, as there.
char* put_fixed(char* p, float value, int width, int decimals) {
    if (!(std::fabs(value) < FIXED_POINT_LIMIT))
        return nullptr;
    const double scaled = static_cast<double>(value) * (decimals == 1 ? 10 : 100);
    std::uint64_t units = static_cast<std::uint64_t>(std::fabs(std::nearbyint(scaled)));
    char digits[24];
    int n = 0;
    for (int i = 0; i < decimals; i++) {
        digits[n++] = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    digits[n++] = '.';
    do {
        digits[n++] = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units);
    if (std::signbit(value))
        digits[n++] = '-';
    for (int pad = width - n; pad > 0; pad--)
        *p++ = ' ';
    while (n)
        *p++ = digits[--n];
    return p;
}

char* put_text(char* p, const char* text) {
    while (*text)
        *p++ = *text++;
    return p;
}

// ---- The report ----

const char SERIES_HEADER[] = "SERIES %11s %8.0f    +/-  %4.2f%%  Vapp= %4.2f Volts";
const char PARALLEL_HEADER[] = "PARALLEL %11s %8.0f  +/-  %4.2f%%  Vapp= %4.2f Volts";
const char RESULT_LINE[] = "%7i   %7i   %8.1f   err=%6.2f%%  %6.2fmW %6.2fmW";

// The C library writes some not-a-numbers as -nan; a missing value has no sign.
float unsigned_nan(float value) { return std::isnan(value) ? std::fabs(value) : value; }

float power_in(int resistor, double voltage, float combined, bool series) {
    if (series) {
        const float current = static_cast<float>(voltage / static_cast<long double>(combined));
        return static_cast<float>(static_cast<long double>(current) * current * resistor * 1000);
    }
    // An open position dissipates nothing.
    if (resistor == PARALLEL_EMPTY_POSITION)
        return 0;
    return static_cast<float>(static_cast<long double>(voltage) * voltage / resistor * 1000);
}

void write_result_line(int index, int target, double voltage, bool series, line_sink sink, void* context) {
    const int r1 = res_get_r1(index);
    const int r2 = res_get_r2(index);
    const float combined = res_get_current(index);
    const float error = static_cast<float>((static_cast<long double>(combined) - target) / target * 100);
    char line[LINE_BUFFER_SIZE];
    format_result_line(line, r1, r2, combined, unsigned_nan(error),
                       unsigned_nan(power_in(r1, voltage, combined, series)),
                       unsigned_nan(power_in(r2, voltage, combined, series)));
    sink(line, context);
}

void append_to_central_log(const char* line, void*) { central_log->add_line(line); }

} // namespace

void format_result_line(char (&line)[LINE_BUFFER_SIZE], int r1, int r2, float combined, float error,
                        float power1, float power2) {
    char* p = put_int(line, r1, 7);
    p = put_int(put_text(p, "   "), r2, 7);
    p = put_fixed(put_text(p, "   "), combined, 8, 1);
    if (p)
        p = put_fixed(put_text(p, "   err="), error, 6, 2);
    if (p)
        p = put_fixed(put_text(p, "%  "), power1, 6, 2);
    if (p)
        p = put_fixed(put_text(p, "mW "), power2, 6, 2);
    if (p) {
        *put_text(p, "mW") = '\0';
        return;
    }
    std::snprintf(line, sizeof line, RESULT_LINE, r1, r2, combined, error, power1, power2);
}

void write_lookup_report(const char* target_text, double tolerance_percent, double voltage, bool series,
                         line_sink sink, void* context) {
    char label[LABEL_MAX + 1];
    scan_label(target_text, label, LABEL_MAX);
    const int target = scan_target(target_text);
    const float shown_tolerance = static_cast<float>(tolerance_percent);

    char line[LINE_BUFFER_SIZE];
    std::snprintf(line, sizeof line, series ? SERIES_HEADER : PARALLEL_HEADER, label,
                  static_cast<double>(target), static_cast<double>(shown_tolerance), voltage);
    sink(line, context);

    // A negative or not-a-number tolerance admits nothing.
    if (!(tolerance_percent >= 0))
        return;
    const tolerance_window window = make_window_for(target, tolerance_percent);
    const int count = res_current_set_count();
    for (int i = first_not_below(window); i < count && !above(res_get_current(i), window); i++)
        write_result_line(i, target, voltage, series, sink, context);
}

void button_go(Fl_Widget*) {
    write_lookup_report(input_target->value(), tolerance->value(), v_app->value(),
                        button_series->value() == 1, append_to_central_log, nullptr);
}

// ---- Series and connection ----

int select_eseries(int code) {
    const char* message;
    if (code == SERIES_E24)
        message = "Setting to E24  Values...";
    else if (code == SERIES_E24_E96)
        message = "Setting to E96 and E24  Values...";
    else
        return 0;
    last_selected_series = code;
    central_log->add_line(message);
    res_create_set(code);
    res_create_current_combos(button_series->value());
    char line[LINE_BUFFER_SIZE];
    std::snprintf(line, sizeof line, "...%i combinations.", res_current_set_count());
    central_log->add_line(line);
    return 0;
}

int change_mode() { return select_eseries(last_selected_series); }

// ---- Save and copy ----

int button_save_log_file(Fl_Widget*) {
    central_log->add_line("Log file save name:");
    const char* name = central_log->write_log();
    if (name) {
        central_log->add_line(name);
        central_log->add_line("");
    } else {
        central_log->add_line("!File write failed.");
    }
    return 0;
}

void copy2paste() { central_log->paste_selected(); }
