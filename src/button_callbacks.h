// The lookup, the series and connection selection, and the save and copy actions.
#pragma once

#include <cstddef>

class Fl_Widget;

// ---- Text scans shared by the lookup and the import ----

// A decimal number followed by a word, as the C library's "%f %s" reads it, but decimal only:
// no hexadecimal floats, no inf or nan.
struct number_and_word {
    const char* number_begin;
    const char* number_end;
    const char* word_begin;
    std::size_t word_length; // 0 when nothing follows the number
};

// Scans optional white space, a decimal number, optional white space and a word. Returns false,
// leaving result unchanged, when the text does not start with a number.
bool scan_number_and_word(const char* text, number_and_word& result);

// Copies at most max_length characters of the scanned word into label (size > max_length);
// the label is empty when the text does not start with a number.
void scan_label(const char* text, char* label, std::size_t max_length);

// The leading decimal integer of text, as the standard text-to-integer conversion reads it,
// saturated to the int range.
int scan_target(const char* text);

// ---- The lookup ----

const std::size_t LABEL_MAX = 100;
const int LINE_BUFFER_SIZE = 120;

// Formats one result line of a report: the two members, the combined value, the error in percent
// and the power in each member in milliwatts, in fixed columns.
void format_result_line(char (&line)[LINE_BUFFER_SIZE], int r1, int r2, float combined, float error,
                        float power1, float power2);

// Receives each line of a report.
typedef void (*line_sink)(const char* line, void* context);

// Writes the report of one lookup over the combination table in force: a header and one line
// for each combination whose combined value lies within tolerance_percent of the target.
void write_lookup_report(const char* target_text, double tolerance_percent, double voltage, bool series,
                         line_sink sink, void* context);

// The lookup of the main window's Target Value, written into the log. The widget is not used.
void button_go(Fl_Widget* w);

// ---- Series and connection ----

extern int last_selected_series;

// Selects a series (24 or 9624; other codes are ignored) and rebuilds the table for the
// connection shown, logging both. Always returns 0.
int select_eseries(int code);

// Rebuilds the table for the connection now shown, from the series in force.
int change_mode();

// ---- Save and copy ----

int button_save_log_file(Fl_Widget* w);
void copy2paste();
