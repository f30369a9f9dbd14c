// Numbers as people type them into value fields and options (a tolerance, a voltage): blanks
// around are ignored; then an optional sign, digits with at most one '.' or ',' (a decimal comma)
// among them, and optionally an exponent, e or E with an optional sign and digits: "0,5", "-1",
// "1e-3", " 3.3 ". Nothing else. The value is held as the decimal typed, never through a double.
#pragma once

#include "exact_decimal.h"

#include <string>

// The rules a number can break, as the reason for its refusal says them.
const char NOT_A_NUMBER[] = "not a number";
const char NOT_FINITE[] = "not finite"; // beyond the range of a double: 1e400
const char TOO_MANY_DIGITS[] = "more than 19 significant digits";
const char BELOW_0[] = "below 0";

// Reads a finite number. On failure value is left as it was and error holds the rule broken.
bool read_number(const std::string& text, typed_decimal* value, std::string* error);

// The same, and 0 or more.
bool read_number_at_least_0(const std::string& text, typed_decimal* value, std::string* error);

// Whether text holds nothing but blanks.
bool is_blank_text(const std::string& text);

// The double nearest to a decimal, for the figures computed in double (powers, rough bounds).
double decimal_double(const typed_decimal& value);

// Compares two finite decimals: negative, 0 or positive as a is below, equal to or above b.
int compare_decimals(const typed_decimal& a, const typed_decimal& b);
