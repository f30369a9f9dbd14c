/*
 * Evaluates a network shape by joining its parts two at a time, in doubles or exactly. The last
 * two members are joined first, then the first part is built and the outer connection applied.
 * part_for runs a join backwards, giving the part still needed.
 */
#include "network_shape.h"

#include <limits>

int members_of(const network_shape& shape) { return shape.first == first_part::member ? 3 : 4; }

double join(bool series, double a, double b) { return series ? a + b : a * b / (a + b); }

double part_for(bool series, double a, double c) {
    if (series)
        return c - a;
    // Written as a negation so that a NaN also lands here.
    if (!(c > 0))
        return -std::numeric_limits<double>::infinity();
    // A parallel value stays below either part, so c at or above a is out of reach. Below it, a =
    // 300 and c = 200 give 300 * 200 / 100 = 600.
    if (c >= a)
        return std::numeric_limits<double>::infinity();
    return a * c / (a - c);
}

exact_value join(bool series, const exact_value& a, const exact_value& b) {
    return series ? in_series(a, b) : in_parallel(a, b);
}

exact_value network_value_of(const network_shape& shape, const milliohms* r) {
    const int last = members_of(shape) - 2;
    const exact_value pair = join(shape.pair_series, exact_member(r[last]), exact_member(r[last + 1]));
    switch (shape.first) {
    case first_part::member:
        return join(shape.outer_series, exact_member(r[0]), pair);
    case first_part::pair:
        return join(shape.outer_series, join(shape.first_series, exact_member(r[0]), exact_member(r[1])),
                    pair);
    default:
        // The inner connection is the opposite of the outer one.
        return join(shape.outer_series, exact_member(r[0]),
                    join(!shape.outer_series, exact_member(r[1]), pair));
    }
}
