// Scans of the Target Value text ("<number> <label>") shared by the lookup and the import.
#pragma once

#include <cstddef>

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
