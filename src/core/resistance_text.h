// Resistances as engineers write them on schematics, one word: 4700, 4k7, 4.7k, 4,7k, 47K, 1M,
// 2M2, 470R, 4R7, 0R47, R47, .47. Targets, divider totals and parts files all read this grammar.
#pragma once

#include <cstdint>

enum class resistance_scan {
    ok,
    not_a_resistance,      // outside the grammar: a sign, an exponent, a blank, another letter, ...
    finer_than_a_milliohm, // a resistance, but not a whole number of milliohms
};

// The largest number of milliohms reported; anything larger is reported as this value, which
// every caller's range refuses.
const std::int64_t RESISTANCE_MILLIOHMS_SATURATED = INT64_C(100000000000000000); // 1e14 ohms, 18 digits

// Reads one word: digits, optionally a '.' or a ',' (a decimal comma) and digits, optionally a
// multiplier R or r (ohms), k or K (kilo), M (mega); or digits, a multiplier and digits, the
// multiplier standing for the decimal point; the digits before the point or the multiplier may be
// left out (".47", "R47"). A lower-case m is no multiplier: milli to some, mega to others. On ok,
// milliohms holds the value.
resistance_scan scan_resistance(const char* word, std::int64_t& milliohms);

// The rule broken by a plain number followed by a lone multiplier ("47 k", "4.7 k", "2.2 kΩ"): the
// number alone would be read as ohms.
const char UNIT_APART[] = "unit apart from its value";

// Digits with at most one '.' or ',' among them: a number with no unit of its own.
bool is_plain_number(const char* begin, const char* end);

enum class lone_unit {
    none,       // any other word: a label, say
    ohms,       // "ohm", "ohms", "R", "Ω": changes nothing
    multiplier, // "k", "K", "M", "kΩ", "MΩ": would leave the number before it read as ohms
};

// What a word standing alone after a number is.
lone_unit lone_unit_of(const char* begin, const char* end);
