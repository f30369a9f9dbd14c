// The Voltage Divider's inputs read from the texts typed, by the one number grammar and the one
// resistance grammar, in one order, each refusal naming the field in the front end's own words.
#pragma once

#include "divider_search.h"

#include <string>

// What each front end calls a field: "Vout" in the window, "--vout" on the command line.
struct divider_texts {
    std::string vin;
    std::string vout;
    std::string tolerance;
    std::string total_min;
    std::string total_max;
    std::string part_tolerance;
};

// A refused field: its name, its text as typed and the rule broken ("not below Vin 3.3").
struct field_refusal {
    std::string field;
    std::string text;
    std::string rule;
};

// Reads the six texts; names gives the front end's name for each field, in the same members.
// Checks, in this order: Vin, Vout (numbers; Vout above 0 and below Vin), Total min, Total max
// (resistance words of whole ohms from 1 to 100M; min not above max), Tolerance, Part tolerance (0
// or more; the part's below 100). On failure query is left as it was and error holds the first
// field refused.
bool read_divider_fields(const divider_texts& texts, const divider_texts& names, divider_query* query,
                         field_refusal* error);

// A resistance field to the milliohm, from 0.001 ohm to max_ohms, read in milliohms: one word,
// blanks around ignored, a lone unit of ohms after it passed over and a lone multiplier refused. On
// failure error holds the rule ("not a resistance", "finer than a milliohm", "below 0.001",
// "above 100M", "unit apart from its value").
bool read_total_milliohms(const std::string& text, long long max_ohms, const char* max_shown,
                          long long* milliohms_read, std::string* error);
