// The scan of a number followed by a word, as the import reads a line that is no resistance word.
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
