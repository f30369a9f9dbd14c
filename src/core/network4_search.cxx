#include "network4_search.h"

#include "closest_first.h"
#include "exact_window.h"
#include "pair_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// E192 has over 10^10 networks of four, so none is listed from a table of all of them. Every form
// is a part A joined to a pair B of the set: A a pair too, or R1 with R2 around the pair. For each A
// the pairs B that can land in the window form a range of a table of the set's pairs sorted by
// value, found by binary search on doubles. The pairs well inside it are counted without looking at
// them (a range_counts keeps the member order); only those within a hair of its edges, where the
// doubles cannot tell, are decided exactly. The closest are found by walking out from the pair that
// would hit the target, for as long as a pair can still beat the worst network kept.

namespace {

const double INFINITE = std::numeric_limits<double>::infinity();

// A value in doubles, from milliohms through at most four joins and their inverses, is off by far
// less than this share of it and of the target.
const double ESTIMATE_SHARE = 1e-9;
const double ESTIMATE_HAIR = 1e-6;

// The longest range of pairs counted one by one.
const std::size_t SHORT_RANGE = 48;

enum class member_order {
    free,
    pair_at_most_r2, // the pair's larger member not above R2
    pairs_ordered,   // (R1, R2) not below (R3, R4), comparing R1 first
};

struct form_rule {
    const char* text;
    bool outer_series;  // how A and the rest are joined
    bool first_is_pair; // A is the pair (R1, R2); otherwise R1, joined to R2 with the pair
    bool first_series;  // how R1 and R2 are joined, when A is a pair
    bool pair_series;   // how R3 and R4 are joined
    member_order order;
};

const form_rule FORMS[NETWORK4_FORM_COUNT] = {
    {"R1+R2+R3+R4", true, true, true, true, member_order::pair_at_most_r2},
    {"R1+R2+(R3|R4)", true, true, true, false, member_order::free},
    {"(R1|R2)+(R3|R4)", true, true, false, false, member_order::pairs_ordered},
    {"R1+(R2|R3|R4)", true, false, false, false, member_order::pair_at_most_r2},
    {"R1+(R2|(R3+R4))", true, false, false, true, member_order::free},
    {"R1|R2|R3|R4", false, true, false, false, member_order::pair_at_most_r2},
    {"R1|R2|(R3+R4)", false, true, false, true, member_order::free},
    {"(R1+R2)|(R3+R4)", false, true, true, true, member_order::pairs_ordered},
    {"R1|(R2+R3+R4)", false, false, false, true, member_order::pair_at_most_r2},
    {"R1|(R2+(R3|R4))", false, false, false, false, member_order::free},
};

// A part A and how a pair of value b joins it, in doubles.
struct joint {
    const form_rule& rule;
    double first;  // A, or R1
    double second; // R2 when A is not a pair

    double value(double b) const {
        return rule.first_is_pair ? join(rule.outer_series, first, b)
                                  : join(rule.outer_series, first, join(!rule.outer_series, second, b));
    }
    double pair_for(double c) const {
        return rule.first_is_pair
                   ? part_for(rule.outer_series, first, c)
                   : part_for(!rule.outer_series, second, part_for(rule.outer_series, first, c));
    }
};

struct candidate {
    exact_value value;
    double estimate; // the value in doubles, within a margin
    int form;
    int r[4]; // member indexes
};

// The order of a report: |c - target|, then c, then form, then members.
struct closer {
    milliohms target;
    bool operator()(const candidate& a, const candidate& b) const {
        const int distance = compare_distance(a.value, b.value, target);
        if (distance != 0)
            return distance < 0;
        const int value = compare(a.value, b.value);
        if (value != 0)
            return value < 0;
        if (a.form != b.form)
            return a.form < b.form;
        return std::lexicographical_compare(a.r, a.r + 4, b.r, b.r + 4);
    }
};

// Whether a comes first among networks of equal value: by form, then members.
bool first_among_equals(const candidate& a, const candidate& b) {
    if (a.form != b.form)
        return a.form < b.form;
    return std::lexicographical_compare(a.r, a.r + 4, b.r, b.r + 4);
}

// The members of a network found without the form's member order, put in that order: the same
// network, as a report names it.
void put_in_form_order(candidate& c) {
    const form_rule& rule = FORMS[c.form];
    if (rule.order == member_order::pair_at_most_r2)
        std::sort(c.r + (rule.first_is_pair ? 0 : 1), c.r + 4, [](int a, int b) { return a > b; });
    else if (rule.order == member_order::pairs_ordered &&
             std::lexicographical_compare(c.r, c.r + 2, c.r + 2, c.r + 4)) {
        std::swap(c.r[0], c.r[2]);
        std::swap(c.r[1], c.r[3]);
    }
}

// The nearest network on one side of the window.
struct side_best {
    bool below; // the side: below the window, or above it
    bool found = false;
    candidate best = {};

    bool beats(const candidate& c) const {
        if (!found)
            return true;
        const int value = compare(c.value, best.value);
        if (value != 0)
            return below ? value > 0 : value < 0;
        return first_among_equals(c, best);
    }
};

class search {
public:
    search(const pair_tables& tables, milliohms target, double tolerance_percent, int limit)
        : tables(tables), target(target), window(make_exact_window(target, tolerance_percent)),
          listing(limit >= 0), kept(limit < 0 ? 0 : limit, closer{target}) {
        if (window.unbounded) {
            low_outer = low_inner = -INFINITE;
            high_inner = high_outer = INFINITE;
            return;
        }
        const double half_width = std::fabs(static_cast<double>(target)) * tolerance_percent / 100;
        const double low = static_cast<double>(target) - half_width;
        const double high = static_cast<double>(target) + half_width;
        low_outer = low - margin(low);
        low_inner = low + margin(low);
        high_inner = high - margin(high);
        high_outer = high + margin(high);
    }

    bool admits_nothing() const { return window.admits_nothing; }
    std::int64_t found() const { return total; }

    void run(int form) {
        const form_rule& rule = FORMS[form];
        each_first_part(form, [&](const joint& a, int r1, int r2, std::uint32_t bound) {
            search_pairs(form, rule, a, r1, r2, bound);
        });
    }

    void run_outside(int form) {
        each_first_part(form, [&](const joint& a, int r1, int r2, std::uint32_t) {
            nearest_below(form, a, r1, r2);
            nearest_above(form, a, r1, r2);
        });
    }

    network4_list result() {
        network4_list list;
        list.total = total;
        for (const candidate& c : kept.take_in_order())
            list.closest.push_back(network_of(c));
        for (const side_best* side : {&below, &above})
            if (side->found)
                list.nearest_outside.push_back(network_of(side->best));
        return list;
    }

private:
    double margin(double value) const {
        return ESTIMATE_SHARE * (std::fabs(value) + std::fabs(static_cast<double>(target))) + ESTIMATE_HAIR;
    }

    const pair_table& pairs_of(const form_rule& rule) const {
        return rule.pair_series ? tables.in_series : tables.in_parallel;
    }

    // Calls visit(a, r1, r2, bound) for every part A of the form, with the bound its member
    // order puts on the pair.
    template <class Visit> void each_first_part(int form, Visit visit) const {
        const form_rule& rule = FORMS[form];
        if (rule.first_is_pair) {
            const pair_table& firsts = rule.first_series ? tables.in_series : tables.in_parallel;
            for (std::size_t x = 0; x < firsts.values.size(); x++) {
                const std::uint32_t j = firsts.members[x] >> 16;
                const std::uint32_t k = firsts.members[x] & 0xffff;
                const std::uint32_t bound = rule.order == member_order::pairs_ordered ? pair_rank(j, k) : k;
                visit(joint{rule, firsts.values[x], 0}, static_cast<int>(j), static_cast<int>(k), bound);
            }
            return;
        }
        const int n = static_cast<int>(tables.milli.size());
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++)
                visit(joint{rule, tables.milli[i], tables.milli[j]}, i, j, static_cast<std::uint32_t>(j));
    }

    // The searches of a sorted table kept within positions begin to end.
    static std::size_t first_at_least(const pair_table& pairs, std::size_t begin, std::size_t end,
                                      double value) {
        return std::min(std::max(pairs.first_at_least(value), begin), end);
    }
    static std::size_t first_above(const pair_table& pairs, std::size_t begin, std::size_t end,
                                   double value) {
        return std::min(std::max(pairs.first_above(value), begin), end);
    }

    bool in_order(const form_rule& rule, const pair_table& pairs, std::size_t x, std::uint32_t bound) const {
        const std::uint32_t j = pairs.members[x] >> 16;
        switch (rule.order) {
        case member_order::pair_at_most_r2:
            return j <= bound;
        case member_order::pairs_ordered:
            return pair_rank(j, pairs.members[x] & 0xffff) <= bound;
        default:
            return true;
        }
    }

    // How many pairs of positions begin to end keep the member order. A short range is read
    // through: quicker than the counting structure's two dozen steps, and most ranges are short.
    std::int64_t count_in_order(const form_rule& rule, const pair_table& pairs, std::size_t begin,
                                std::size_t end, std::uint32_t bound) const {
        if (rule.order == member_order::free)
            return static_cast<std::int64_t>(end - begin);
        if (end - begin <= SHORT_RANGE) {
            std::int64_t found = 0;
            for (std::size_t x = begin; x < end; x++)
                found += in_order(rule, pairs, x, bound);
            return found;
        }
        const range_counts& counts = rule.order == member_order::pairs_ordered ? pairs.ranks : pairs.larger;
        return static_cast<std::int64_t>(counts.count_at_most(begin, end, bound));
    }

    candidate evaluate(int form, const joint& a, int r1, int r2, const pair_table& pairs,
                       std::size_t x) const {
        candidate c = {
            {},
            a.value(pairs.values[x]),
            form,
            {r1, r2, static_cast<int>(pairs.members[x] >> 16), static_cast<int>(pairs.members[x] & 0xffff)}};
        milliohms r[4];
        for (int m = 0; m < 4; m++)
            r[m] = tables.members[c.r[m]];
        c.value = network4_value(static_cast<network4_form>(form), r);
        return c;
    }

    void search_pairs(int form, const form_rule& rule, const joint& a, int r1, int r2, std::uint32_t bound) {
        const pair_table& pairs = pairs_of(rule);
        const std::size_t size = pairs.values.size();
        const std::size_t outer_begin = first_at_least(pairs, 0, size, a.pair_for(low_outer));
        const std::size_t outer_end = first_above(pairs, outer_begin, size, a.pair_for(high_outer));
        if (outer_begin == outer_end)
            return;
        const std::size_t inner_begin = first_at_least(pairs, outer_begin, outer_end, a.pair_for(low_inner));
        const std::size_t inner_end = first_above(pairs, inner_begin, outer_end, a.pair_for(high_inner));

        total += count_in_order(rule, pairs, inner_begin, inner_end, bound);
        const auto count_exactly = [&](std::size_t begin, std::size_t end) {
            for (std::size_t x = begin; x < end; x++)
                if (in_order(rule, pairs, x, bound) &&
                    within_window(evaluate(form, a, r1, r2, pairs, x).value, window))
                    total++;
        };
        count_exactly(outer_begin, inner_begin);
        count_exactly(inner_end, outer_end);

        if (!listing)
            return;
        const std::size_t start =
            first_at_least(pairs, outer_begin, outer_end, a.pair_for(static_cast<double>(target)));
        const auto keep = [&](std::size_t x) {
            if (!can_be_kept(a.value(pairs.values[x])))
                return false;
            if (in_order(rule, pairs, x, bound)) {
                const candidate c = evaluate(form, a, r1, r2, pairs, x);
                if (within_window(c.value, window))
                    kept.offer(c);
            }
            return true;
        };
        for (std::size_t x = start; x > outer_begin && keep(x - 1); x--) {
        }
        for (std::size_t x = start; x < outer_end && keep(x); x++) {
        }
    }

    // Whether a network whose value is estimated so could still beat the worst one kept.
    bool can_be_kept(double estimate) const {
        const candidate* worst = kept.worst_kept();
        if (!worst)
            return true;
        const double t = static_cast<double>(target);
        return std::fabs(estimate - t) - margin(estimate) <=
               std::fabs(worst->estimate - t) + margin(worst->estimate);
    }

    // The networks below the window all have pairs below the one at the window's low edge; walking
    // down from there, the first found below it may be passed only by one within a hair of it.
    void nearest_below(int form, const joint& a, int r1, int r2) {
        const pair_table& pairs = pairs_of(FORMS[form]);
        const std::size_t edge = first_at_least(pairs, 0, pairs.values.size(), a.pair_for(low_inner));
        for (std::size_t x = edge; x > 0; x--) {
            const double estimate = a.value(pairs.values[x - 1]);
            if (below.found &&
                estimate + margin(estimate) < below.best.estimate - margin(below.best.estimate))
                return;
            offer_outside(below, form, a, r1, r2, pairs, x - 1);
        }
    }

    void nearest_above(int form, const joint& a, int r1, int r2) {
        const pair_table& pairs = pairs_of(FORMS[form]);
        for (std::size_t x = first_at_least(pairs, 0, pairs.values.size(), a.pair_for(high_inner));
             x < pairs.values.size(); x++) {
            const double estimate = a.value(pairs.values[x]);
            if (above.found &&
                estimate - margin(estimate) > above.best.estimate + margin(above.best.estimate))
                return;
            offer_outside(above, form, a, r1, r2, pairs, x);
        }
    }

    void offer_outside(side_best& side, int form, const joint& a, int r1, int r2, const pair_table& pairs,
                       std::size_t x) {
        candidate c = evaluate(form, a, r1, r2, pairs, x);
        if (!(side.below ? below_window(c.value, window) : above_window(c.value, window)))
            return;
        put_in_form_order(c);
        if (side.beats(c)) {
            side.best = c;
            side.found = true;
        }
    }

    network4 network_of(const candidate& c) const {
        network4 net = {static_cast<network4_form>(c.form), {}, c.value};
        for (int m = 0; m < 4; m++)
            net.r[m] = tables.members[c.r[m]];
        return net;
    }

    const pair_tables& tables;
    const milliohms target;
    const exact_window window;
    const bool listing;
    double low_outer, low_inner, high_inner, high_outer; // the window's edges less and more a margin
    closest_first<candidate, closer> kept;
    std::int64_t total = 0;
    side_best below{true};
    side_best above{false};
};

} // namespace

const char* network4_form_text(network4_form form) { return FORMS[form].text; }

network4_shape network4_shape_of(network4_form form) {
    const form_rule& rule = FORMS[form];
    return {rule.outer_series, rule.first_is_pair, rule.first_series, rule.pair_series};
}

exact_value network4_value(network4_form form, const milliohms (&r)[4]) {
    const form_rule& rule = FORMS[form];
    const exact_value pair = join(rule.pair_series, exact_member(r[2]), exact_member(r[3]));
    if (rule.first_is_pair)
        return join(rule.outer_series, join(rule.first_series, exact_member(r[0]), exact_member(r[1])), pair);
    return join(rule.outer_series, exact_member(r[0]), join(!rule.outer_series, exact_member(r[1]), pair));
}

network4_list find_networks4(const milliohms* members, int count, bool series, milliohms target,
                             double tolerance_percent, int limit) {
    if (count <= 0 || count > NETWORK4_MEMBERS_MAX)
        return {{}, 0, {}};
    search s(pair_tables_for(members, count), target, tolerance_percent, limit);
    const int first = series ? SERIES_OF_FOUR : PARALLEL_OF_FOUR;
    for (int form = first; form < first + NETWORK4_FORM_COUNT / 2; form++)
        s.run(form);
    if (s.found() == 0 && !s.admits_nothing())
        for (int form = first; form < first + NETWORK4_FORM_COUNT / 2; form++)
            s.run_outside(form);
    return s.result();
}

std::size_t network4_search_memory() { return pair_tables_memory(); }
