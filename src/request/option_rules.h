// The rules the command line's option values must keep. Each rule returns "" for a value that
// keeps it, or else the rule broken as the message says it after the value ("is below 0").
#pragma once

#include "target_value.h"

#include <string>

// A finite decimal number; on "", value holds it.
std::string finite_number(const std::string& text, double& value);

// A finite decimal number of at least 0; on "", value holds it.
std::string number_at_least_0(const std::string& text, double& value);

// Digits only, within an int; on "", value holds it.
std::string whole_count(const std::string& text, int& value);

// A resistance word naming whole ohms from 1 to 100M; on "", ohms holds it.
std::string divider_total(const std::string& text, long long& ohms);

// The refusal line: the option as typed, the value (shown as '' when empty) and the rule broken.
std::string refusal(const std::string& option, const std::string& value, const std::string& rule);

// Why a target word was refused, for a usage error.
std::string target_refusal(const std::string& word, target_check check);
