// The rules the command line's option values must keep. Each rule returns "" for a value that
// keeps it, or else the rule broken as the message says it after the value ("is below 0").
#pragma once

#include "exact_decimal.h"
#include "preferred_values.h"
#include "target_value.h"

#include <string>

// A finite number by the core's number grammar ("0,5", "1e-3"); on "", value holds it.
std::string finite_number(const std::string& text, typed_decimal& value);

// The same, of at least 0; on "", value holds it.
std::string number_at_least_0(const std::string& text, typed_decimal& value);

// Digits only, within an int; on "", value holds it.
std::string whole_count(const std::string& text, int& value);

// A whole number from 1 to most, digits only, as the core states a rule ("not a whole number from 1
// to 1000"): true with value, or false with the rule.
bool read_whole_number_from_1(const std::string& text, int most, int* value, std::string* rule);

// The decades of a series, LOWER-UPPER ("0.1-10M"); on "", span holds it.
std::string decades_span(const std::string& text, value_span& span);

// A core rule as the messages say it after the value: "is below 0", "has its unit apart from its
// value".
std::string as_broken(const std::string& rule);

// The refusal line: the option as typed, the value (shown as '' when empty) and the rule broken.
std::string refusal(const std::string& option, const std::string& value, const std::string& rule);

// Why a target argument (text as given) was refused, for a usage error.
std::string target_refusal(const std::string& text, const text_refusal& refused);
