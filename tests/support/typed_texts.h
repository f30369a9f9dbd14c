// One table of texts as people type them, with what each kind of field makes of each: every front
// end that reads a kind of field is tested against the same row, so that none can drift from the
// others.
#pragma once

#include <cstdint>

// The rules, as the core says them.
#define RULE_NOT_A_RESISTANCE "not a resistance"
#define RULE_NOT_WHOLE_OHMS "not whole ohms"
#define RULE_OUT_OF_RANGE "outside 1 to 10999999 ohms"
#define RULE_UNIT_APART "unit apart from its value"
#define RULE_EMPTY "empty"
#define RULE_NOT_A_NUMBER "not a number"
#define RULE_NOT_FINITE "not finite"
#define RULE_BELOW_0 "below 0"

struct typed_text_case {
    const char* text;
    // As a target (Target Value, a target argument, the fewest program's targets): whole ohms and
    // the label, or the rule broken (then ohms is 0).
    long target_ohms;
    const char* target_label;
    const char* target_rule;
    // As an import line, which also takes the number rule: whole ohms and label, or 0 (skipped).
    long import_ohms;
    const char* import_label;
    // As a parts-file line: tenths of an ohm, or the rule broken in the file's message.
    std::int64_t part_tenths;
    const char* part_rule;
    // As a number of 0 or more (Tolerance%, Voltage, --tolerance): its value, or the rule broken.
    double number;
    const char* number_rule;
};

// clang-format off
const typed_text_case TYPED_TEXTS[] = {
    // text          target                                  import          part                           number
    {"4k7",          4700, "", nullptr,                      4700, "",       47000, nullptr,                0, RULE_NOT_A_NUMBER},
    {"4,7k R7",      4700, "R7", nullptr,                    4700, "R7",     47000, nullptr,                0, RULE_NOT_A_NUMBER},
    {"4.7k",         4700, "", nullptr,                      4700, "",       47000, nullptr,                0, RULE_NOT_A_NUMBER},
    {"2,2",          0, "", RULE_NOT_WHOLE_OHMS,             0, "",          22, nullptr,                   2.2, nullptr},
    {"1,5M",         1500000, "", nullptr,                   1500000, "",    15000000, nullptr,             0, RULE_NOT_A_NUMBER},
    {"1,200.5",      0, "", RULE_NOT_A_RESISTANCE,           0, "",          0, RULE_NOT_A_RESISTANCE,      0, RULE_NOT_A_NUMBER},
    {"1.2.3",        0, "", RULE_NOT_A_RESISTANCE,           0, "",          0, RULE_NOT_A_RESISTANCE,      0, RULE_NOT_A_NUMBER},
    {"47 k R8",      0, "", RULE_UNIT_APART,                 0, "",          0, RULE_UNIT_APART,            0, RULE_NOT_A_NUMBER},
    {"4.7 k",        0, "", RULE_UNIT_APART,                 0, "",          0, RULE_UNIT_APART,            0, RULE_NOT_A_NUMBER},
    {"1 M",          0, "", RULE_UNIT_APART,                 0, "",          0, RULE_UNIT_APART,            0, RULE_NOT_A_NUMBER},
    {"2.2 k\xCE\xA9", 0, "", RULE_UNIT_APART,                0, "",          0, RULE_UNIT_APART,            0, RULE_NOT_A_NUMBER},
    {"470 ohm R9",   470, "R9", nullptr,                     470, "R9",      4700, nullptr,                 0, RULE_NOT_A_NUMBER},
    {"10 R",         10, "", nullptr,                        10, "",         100, nullptr,                  0, RULE_NOT_A_NUMBER},
    {"33 \xCE\xA9",  33, "", nullptr,                        33, "",         330, nullptr,                  0, RULE_NOT_A_NUMBER},
    {"4k7 R19",      4700, "R19", nullptr,                   4700, "R19",    47000, nullptr,                0, RULE_NOT_A_NUMBER},
    {" 1200 ",       1200, "", nullptr,                      1200, "",       12000, nullptr,                1200, nullptr},
    {"+1200",        0, "", RULE_NOT_A_RESISTANCE,           1200, "",       0, RULE_NOT_A_RESISTANCE,      1200, nullptr},
    {"-1",           0, "", RULE_NOT_A_RESISTANCE,           0, "",          0, RULE_NOT_A_RESISTANCE,      0, RULE_BELOW_0},
    {"1e3",          0, "", RULE_NOT_A_RESISTANCE,           1000, "",       0, RULE_NOT_A_RESISTANCE,      1000, nullptr},
    {"1e-3",         0, "", RULE_NOT_A_RESISTANCE,           0, "",          0, RULE_NOT_A_RESISTANCE,      0.001, nullptr},
    {"0,5",          0, "", RULE_NOT_WHOLE_OHMS,             0, "",          5, "out of range",             0.5, nullptr},
    {"abc",          0, "", RULE_NOT_A_RESISTANCE,           0, "",          0, RULE_NOT_A_RESISTANCE,      0, RULE_NOT_A_NUMBER},
    {"99999999999",  0, "", RULE_OUT_OF_RANGE,               0, "",          0, "out of range",             99999999999, nullptr},
    {"1e400",        0, "", RULE_NOT_A_RESISTANCE,           0, "",          0, RULE_NOT_A_RESISTANCE,      0, RULE_NOT_FINITE},
    {"4R7",          0, "", RULE_NOT_WHOLE_OHMS,             0, "",          47, nullptr,                   0, RULE_NOT_A_NUMBER},
};
// clang-format on
