// One table of texts as people type them, with what each kind of field makes of each: every front
// end that reads a kind of field is tested against the same row, so that none can drift from the
// others.
#pragma once

#include <cstdint>

// The rules, as the core says them.
#define RULE_NOT_A_RESISTANCE "not a resistance"
// Resistances are held as whole milliohms, and "0.0005" ohms is half of one, so it is refused
// instead of rounded. As a plain number the same text is accepted as 0.0005.
#define RULE_FINER_THAN_A_MILLIOHM "finer than a milliohm"
// In the table's unit the limits are 1 and 100000000000 milliohms, both included. "100M" is
// exactly the upper limit and is accepted as a target, "200M" is refused, and "0" falls below the
// lower one.
#define RULE_OUT_OF_RANGE "outside 0.001 to 100000000 ohms"
// A blank before k or M breaks this rule, as in "4.7 k" and "1 M", also when a label follows, as
// in "47 k R8". The plain ohm units may stand apart: "10 R" and "470 ohm R9" are accepted.
#define RULE_UNIT_APART "unit apart from its value"
#define RULE_EMPTY "empty"
// Resistance notation such as "4k7" or "10 R" ends here when the field wants a plain number. A
// comma may serve as the decimal point, so "2,2" is 2.2, but "1,200.5" has both signs and is
// refused.
#define RULE_NOT_A_NUMBER "not a number"
// "1e400" is written as a number but lies beyond the largest double, about 1.8e308. The resistance
// columns refuse it earlier, as not a resistance.
#define RULE_NOT_FINITE "not finite"
// Zero itself is accepted: "0" has no number rule, while "-1" breaks this one.
#define RULE_BELOW_0 "below 0"

// One text and the results expected from four readers, which may disagree: "1e3" is refused as a
// target and as a part, imports as 1000000 milliohms and is the number 1000. TYPED_TEXTS fills the
// fields by position, so a field added or moved here needs the same change in every row.
struct typed_text_case {
    // Blanks around the text are part of the case: " 1200 " must read the same as "1200" in each
    // column.
    const char* text;
    // As a target (Target Value, a target argument, the fewest program's targets): milliohms and
    // the label, or the rule broken (then milliohms is 0).
    std::int64_t target_milliohms;
    // The word after the resistance: "4k7 R19" gives "R19". A unit word is not the label, so "470
    // ohm R9" gives "R9", and in "R47 Q1" the first word is the value, 470 milliohms.
    const char* target_label;
    // Null when the text is accepted; it is set in exactly the rows where target_milliohms is 0.
    // Compare the text, not the pointer, since equal literals need not share an address.
    const char* target_rule;
    // As an import line, which also takes the number rule: milliohms and label, or 0 (skipped).
    std::int64_t import_milliohms;
    // Equals target_label in every row, although import accepts more texts: "+1200" gives 1200000
    // and "1e-3" gives 1, both refused as targets. Import has no rule field, so a skipped line
    // shows only as 0 milliohms.
    const char* import_label;
    // As a parts-file line: milliohms, or the rule broken in the file's message.
    std::int64_t part_milliohms;
    // Null when the line is accepted. The range is narrower than for targets: "1,5M" passes, but
    // "10M" and "100M" are "out of range" here and valid as targets.
    const char* part_rule;
    // As a number of 0 or more (Tolerance%, Voltage, --tolerance): its value, or the rule broken.
    double number;
    // Look at this before number, because 0 alone is ambiguous: "0" is accepted with the value 0,
    // while "abc" also has 0 but breaks a rule. The value is not scaled to milliohms, and the
    // resistance range does not apply: "99999999999" is accepted.
    const char* number_rule;
};

// clang-format off
const typed_text_case TYPED_TEXTS[] = {
    // text            target                               import                 part                                         number
    {"4k7",            4700000,       "",     nullptr,                      4700000,       "",     4700000,      nullptr,                         0,            RULE_NOT_A_NUMBER},
    {"4,7k R7",        4700000,       "R7",   nullptr,                      4700000,       "R7",   4700000,      nullptr,                         0,            RULE_NOT_A_NUMBER},
    {"4.7k",           4700000,       "",     nullptr,                      4700000,       "",     4700000,      nullptr,                         0,            RULE_NOT_A_NUMBER},
    {"2,2",            2200,          "",     nullptr,                      2200,          "",     2200,         nullptr,                         2.2,          nullptr},
    {"1,5M",           1500000000,    "",     nullptr,                      1500000000,    "",     1500000000,   nullptr,                         0,            RULE_NOT_A_NUMBER},
    {"1,200.5",        0,             "",     RULE_NOT_A_RESISTANCE,        0,             "",     0,          RULE_NOT_A_RESISTANCE,           0,            RULE_NOT_A_NUMBER},
    {"1.2.3",          0,             "",     RULE_NOT_A_RESISTANCE,        0,             "",     0,          RULE_NOT_A_RESISTANCE,           0,            RULE_NOT_A_NUMBER},
    {"47 k R8",        0,             "",     RULE_UNIT_APART,              0,             "",     0,          RULE_UNIT_APART,                 0,            RULE_NOT_A_NUMBER},
    {"4.7 k",          0,             "",     RULE_UNIT_APART,              0,             "",     0,          RULE_UNIT_APART,                 0,            RULE_NOT_A_NUMBER},
    {"1 M",            0,             "",     RULE_UNIT_APART,              0,             "",     0,          RULE_UNIT_APART,                 0,            RULE_NOT_A_NUMBER},
    {"2.2 k\xCE\xA9",  0,             "",     RULE_UNIT_APART,              0,             "",     0,          RULE_UNIT_APART,                 0,            RULE_NOT_A_NUMBER},
    {".47 k",          0,             "",     RULE_UNIT_APART,              0,             "",     0,          RULE_UNIT_APART,                 0,            RULE_NOT_A_NUMBER},
    {"470 ohm R9",     470000,        "R9",   nullptr,                      470000,        "R9",   470000,       nullptr,                         0,            RULE_NOT_A_NUMBER},
    {"10 R",           10000,         "",     nullptr,                      10000,         "",     10000,        nullptr,                         0,            RULE_NOT_A_NUMBER},
    {"33 \xCE\xA9",    33000,         "",     nullptr,                      33000,         "",     33000,        nullptr,                         0,            RULE_NOT_A_NUMBER},
    {"4k7 R19",        4700000,       "R19",  nullptr,                      4700000,       "R19",  4700000,      nullptr,                         0,            RULE_NOT_A_NUMBER},
    {" 1200 ",         1200000,       "",     nullptr,                      1200000,       "",     1200000,      nullptr,                         1200,         nullptr},
    {"+1200",          0,             "",     RULE_NOT_A_RESISTANCE,        1200000,       "",     0,          RULE_NOT_A_RESISTANCE,           1200,         nullptr},
    {"-1",             0,             "",     RULE_NOT_A_RESISTANCE,        0,             "",     0,          RULE_NOT_A_RESISTANCE,           0,            RULE_BELOW_0},
    {"1e3",            0,             "",     RULE_NOT_A_RESISTANCE,        1000000,       "",     0,          RULE_NOT_A_RESISTANCE,           1000,         nullptr},
    {"1e-3",           0,             "",     RULE_NOT_A_RESISTANCE,        1,             "",     0,          RULE_NOT_A_RESISTANCE,           0.001,        nullptr},
    {"0,5",            500,           "",     nullptr,                      500,           "",     500,          nullptr,                  0.5,          nullptr},
    {"abc",            0,             "",     RULE_NOT_A_RESISTANCE,        0,             "",     0,          RULE_NOT_A_RESISTANCE,           0,            RULE_NOT_A_NUMBER},
    {"99999999999",    0,             "",     RULE_OUT_OF_RANGE,            0,             "",     0,          "out of range",                  99999999999,  nullptr},
    {"1e400",          0,             "",     RULE_NOT_A_RESISTANCE,        0,             "",     0,          RULE_NOT_A_RESISTANCE,           0,            RULE_NOT_FINITE},
    {"4R7",            4700,          "",     nullptr,                      4700,          "",     4700,         nullptr,                         0,            RULE_NOT_A_NUMBER},
    {"0R47",           470,           "",     nullptr,                      470,           "",     470,          nullptr,  0,            RULE_NOT_A_NUMBER},
    {"R47 Q1",         470,           "Q1",   nullptr,                      470,           "Q1",   470,          nullptr,  0,            RULE_NOT_A_NUMBER},
    {".47",            470,           "",     nullptr,                      470,           "",     470,          nullptr,  0.47,         nullptr},
    {"R010",           10,            "",     nullptr,                      10,            "",     10,          nullptr,  0,            RULE_NOT_A_NUMBER},
    {"1200.5",         1200500,       "",     nullptr,                      1200500,       "",     1200500,      nullptr,                         1200.5,       nullptr},
    {"1200R17",        1200170,       "",     nullptr,                      1200170,       "",     1200170,          nullptr,  0,            RULE_NOT_A_NUMBER},
    {"1k005",          1005000,       "",     nullptr,                      1005000,       "",     1005000,      nullptr,                         0,            RULE_NOT_A_NUMBER},
    {"33.2k",          33200000,      "",     nullptr,                      33200000,      "",     33200000,     nullptr,                         0,            RULE_NOT_A_NUMBER},
    {"10M",            10000000000,   "",     nullptr,                      10000000000,   "",     0,          "out of range",                  0,            RULE_NOT_A_NUMBER},
    {"100M",           100000000000,  "",     nullptr,                      100000000000,  "",     0,          "out of range",                  0,            RULE_NOT_A_NUMBER},
    {"200M",           0,             "",     RULE_OUT_OF_RANGE,            0,             "",     0,          "out of range",                  0,            RULE_NOT_A_NUMBER},
    {"0.0005",         0,             "",     RULE_FINER_THAN_A_MILLIOHM,   0,             "",     0,          "finer than a milliohm",  0.0005,       nullptr},
    {"2m2",            0,             "",     RULE_NOT_A_RESISTANCE,        0,             "",     0,          RULE_NOT_A_RESISTANCE,           0,            RULE_NOT_A_NUMBER},
    {"R",              0,             "",     RULE_NOT_A_RESISTANCE,        0,             "",     0,          RULE_NOT_A_RESISTANCE,           0,            RULE_NOT_A_NUMBER},
    {"0",              0,             "",     RULE_OUT_OF_RANGE,            0,             "",     0,          "out of range",                  0,            nullptr},
};
// clang-format on
