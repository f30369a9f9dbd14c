// How a network of three or four resistors is joined: a first part A (R1 alone, the pair (R1, R2),
// or R1 with R2 around the pair) joined to the pair (the last two members) by the outer connection.
// Every series-parallel form of three and four members is one of these shapes.
#pragma once

#include "exact_value.h"

#include <cstddef>

enum class first_part {
    member,             // R1 joined to the pair (R2, R3)
    pair,               // (R1, R2) joined to the pair (R3, R4)
    member_around_pair, // R1 joined to R2, which the other connection joins to the pair (R3, R4)
};

// Which member orders name each network once.
enum class member_order {
    free,
    pair_at_most_bound, // the pair's larger member not above R1 (A a member), R2 (A a pair, or around)
    pairs_ordered,      // (R1, R2) not below (R3, R4), comparing R1 first
};

struct network_shape {
    const char* text; // as reports write the form: "R1+(R2|R3)"
    first_part first;
    bool outer_series; // how A and the rest are joined
    bool first_series; // R1 with R2, when A is a pair
    bool pair_series;  // the last two members
    member_order order;
};

// 3 when A is one member, else 4.
int members_of(const network_shape& shape);

// Two values joined, in doubles; and the b that joined to a gives c, the values no b reaches taken
// to the infinite ends.
double join(bool series, double a, double b);
double part_for(bool series, double a, double c);
exact_value join(bool series, const exact_value& a, const exact_value& b);

// The network's value, its members r in the shape's order.
exact_value network_value_of(const network_shape& shape, const milliohms* r);
