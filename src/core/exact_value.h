// Resistances held exactly: members as whole milliohms, combinations as fractions of integers.
//
// A milliohm gives three significant digits from the 0.1 ohm decade (0.102 ohm is 102) and holds
// 100 Mohm in 37 bits. Series sums stay whole; parallel and mixed values are numerator /
// denominator, both built without reduction, so that a value's digits, its order and its distance
// from a target are decided by integer arithmetic alone.
//
// Range: networks of up to four members, each at most MEMBER_MILLIOHMS_MAX (about 17 Mohm), in any
// series and parallel form. Such a value's numerator stays below 2^140 and its denominator below
// 2^106, so every comparison below (products of a numerator and a denominator, and of a target of
// up to 2^37 milliohms with a denominator) stays below 2^250, inside wide_uint.
#pragma once

#include "wide_integer.h"

#include <cstdint>

typedef std::int64_t milliohms;

const milliohms MILLIOHMS_PER_OHM = 1000;
const milliohms MILLIOHMS_PER_TENTH = 100;
const milliohms MEMBER_MILLIOHMS_MAX = (milliohms{1} << 34) - 1;

struct exact_value {
    wide_uint numerator;   // milliohms
    wide_uint denominator; // never zero
};

// One resistor, 0 <= r <= MEMBER_MILLIOHMS_MAX.
exact_value exact_member(milliohms r);
exact_value in_series(const exact_value& a, const exact_value& b);
// Two members of which at most one is 0 ohm (a short); the value is then 0.
exact_value in_parallel(const exact_value& a, const exact_value& b);

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const exact_value& a, const exact_value& b);
// -1, 0 or 1 as |a - target| is below, equal to or above |b - target|; |target| below 2^37.
int compare_distance(const exact_value& a, const exact_value& b, milliohms target);
// |value - target| * denominator: the distance's numerator over the value's own denominator.
wide_uint distance_numerator(const exact_value& value, milliohms target);

// A key that orders as the values do where keys differ: key(a) < key(b) means a < b. Equal keys
// with the lowest bit clear mean equal values; with it set, only an exact comparison tells. It is
// floor(value * 2^ORDER_KEY_FRACTION_BITS) * 2 plus 1 when that floor was not exact, and
// UINT64_MAX from 2^(62 - ORDER_KEY_FRACTION_BITS) milliohms up.
const int ORDER_KEY_FRACTION_BITS = 6;
std::uint64_t order_key(const exact_value& value);
// The key of numerator / denominator in milliohms, for window edges and such; the second without
// any wide arithmetic, for a denominator below 2^48.
std::uint64_t order_key_of(const wide_uint& numerator, const wide_uint& denominator);
std::uint64_t order_key_of(std::uint64_t numerator, std::uint64_t denominator);

// The double nearest the value in ohms, halves to even.
double nearest_ohms(const exact_value& value);
