// What the page hands an engine and what it gets back, for both of the page's engines (lookups,
// and the fewest values): the settings as the address's key=value pairs, and a run's report, CSV
// and message, read through the functions exported below.
#pragma once

#include "option_rules.h"

#include <string>

struct run_output {
    std::string text;
    std::string csv;
    std::string message;
};
extern run_output output;

// The setting of key as given, or null when it was not given or given empty.
const std::string* setting(const char* key);

// Says why a run was refused; returns false, for the caller to return.
bool refuse(const std::string& message);

// Reads one setting by the command line's rule for its option; a value that breaks the rule is
// refused in the command line's words, with the page's name for the field.
template <typename Value>
bool read_setting(const char* key, const char* field, Value fallback,
                  std::string (*rule)(const std::string&, Value&), Value& value) {
    const std::string* text = setting(key);
    value = fallback;
    if (!text)
        return true;
    const std::string broken = rule(*text, value);
    return broken.empty() || refuse(refusal(field, *text, broken));
}

extern "C" {
// Forgets every setting: the next run takes the command line's defaults for those not set again.
void web_clear();
// One setting (the keys are the engine's own). An empty value counts as not given.
void web_set(const char* key, const char* value);
const char* web_text();
const char* web_csv();
const char* web_message();
}
