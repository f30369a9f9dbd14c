// The singles and pairs of a set of values that meet one target, decided exactly: the input to
// the search for the fewest values that meet a list of targets.
#pragma once

#include "exact_decimal.h"
#include "exact_value.h"

#include <cstdint>
#include <vector>

enum class combination_form { single, series, parallel };

// One resistor, or two joined. Members in milliohms, r1 >= r2; r2 is 0 for a single.
struct combination_candidate {
    combination_form form;
    milliohms r1;
    milliohms r2;
};

// Which pairs may be used; a single resistor always may.
struct allowed_connections {
    bool series;
    bool parallel;
};

// Every single member and every pair of values (ascending, distinct, in milliohms, each below
// MEMBER_MILLIOHMS_MAX) whose value c lies in the window |c - target| <= target * tolerance / 100, edges
// included, with the tolerance taken as the decimal typed. Singles first, then series pairs, then
// parallel pairs, each by ascending r1 then r2.
std::vector<combination_candidate> candidates_within(milliohms target, const typed_decimal& tolerance_percent,
                                                     const std::vector<milliohms>& values,
                                                     allowed_connections allowed);

// The exact value of a candidate.
exact_value value_of(const combination_candidate& candidate);

// Whether |a - target| < |b - target|, exactly.
bool closer_to(milliohms target, const exact_value& a, const exact_value& b);
