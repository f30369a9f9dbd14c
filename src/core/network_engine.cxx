#include "network_engine.h"

#include "closest_first.h"
#include "exact_window.h"
#include "idle_parts.h"
#include "number_text.h"
#include "progress_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// E192 has over 10^10 networks of four, so none is listed from a table of all of them. Every form
// is a part A joined to a pair B of the set. For each A the pairs B that can land in the window form
// a range of a table of the set's pairs sorted by value, found by binary search on doubles. The
// pairs well inside it are counted without looking at them (a range_counts keeps the member order);
// only those within a hair of its edges, where the doubles cannot tell, are decided exactly. The
// closest are found by walking out from the pair that would hit the target, for as long as a pair
// can still beat the worst network kept.
//
// Networks with an idle part are passed over by range, not one by one: taking out A, or a member of
// A, leaves a value that grows with B, so the pairs B for which it surely stays within the window
// form ranges of the table that the walk steps over; an A that is itself within the window (or
// whose R1, or R1 with R2, is) has nothing but idle networks. Parts inside B are checked with each
// network the walk looks at.

namespace {

const double INFINITE = std::numeric_limits<double>::infinity();

// A value in doubles, from milliohms through at most four joins and their inverses, is off by far
// less than this share of it and of the target.
const double ESTIMATE_SHARE = 1e-9;
const double ESTIMATE_HAIR = 1e-6;

// The longest range of pairs counted one by one.
const std::size_t SHORT_RANGE = 48;

// A part A takes a few microseconds (its binary searches, the pairs near the window's edges, the
// walk for the closest): a few hundred of them between checks are well under a millisecond.
const unsigned FIRST_PARTS_PER_CHECK = 256;

// A part A and how a pair of value b joins it, in doubles.
struct joint {
    const network_shape& shape;
    double first;  // A, or R1
    double second; // R2 when R2 lies around the pair

    double value(double b) const {
        return shape.first == first_part::member_around_pair
                   ? join(shape.outer_series, first, join(!shape.outer_series, second, b))
                   : join(shape.outer_series, first, b);
    }
    double pair_for(double c) const {
        return shape.first == first_part::member_around_pair
                   ? part_for(!shape.outer_series, second, part_for(shape.outer_series, first, c))
                   : part_for(shape.outer_series, first, c);
    }
};

// Most networks a walk looks at are settled by their estimate alone; the exact value, whose
// parallel joins multiply wide numbers, is found only when it is first asked for.
struct candidate {
    mutable exact_value value;
    mutable bool valued; // whether value holds the exact value yet
    double estimate;     // the value in doubles, within a margin
    int form;
    int r[4]; // member indexes
};

// The exact values of a search's candidates.
struct valuer {
    const network_shape* forms;
    const std::vector<milliohms>* members;

    const exact_value& operator()(const candidate& c) const {
        if (!c.valued) {
            milliohms r[4];
            for (int m = 0; m < members_of(forms[c.form]); m++)
                r[m] = (*members)[c.r[m]];
            c.value = network_value_of(forms[c.form], r);
            c.valued = true;
        }
        return c.value;
    }
};

bool first_among_equals(const candidate& a, const candidate& b) {
    if (a.form != b.form)
        return a.form < b.form;
    return std::lexicographical_compare(a.r, a.r + 4, b.r, b.r + 4);
}

double estimate_margin(double value, double target) {
    return ESTIMATE_SHARE * (std::fabs(value) + std::fabs(target)) + ESTIMATE_HAIR;
}

// The order of a report: |c - target|, then c, then form, then members. Estimates far enough apart
// decide: an exact comparison of parallel values multiplies 256-bit numbers.
struct closer {
    milliohms target;
    valuer exact;
    bool operator()(const candidate& a, const candidate& b) const {
        const double t = static_cast<double>(target);
        const double slack = estimate_margin(a.estimate, t) + estimate_margin(b.estimate, t);
        const double from_a = std::fabs(a.estimate - t), from_b = std::fabs(b.estimate - t);
        if (from_a + slack < from_b)
            return true;
        if (from_b + slack < from_a)
            return false;
        const int distance = compare_distance(exact(a), exact(b), target);
        if (distance != 0)
            return distance < 0;
        const int value = compare(exact(a), exact(b));
        if (value != 0)
            return value < 0;
        return first_among_equals(a, b);
    }
};

// The members of a network found without the form's member order, put in that order.
void put_in_form_order(const network_shape& shape, candidate& c) {
    const int count = members_of(shape);
    if (shape.order == member_order::pair_at_most_bound)
        std::sort(c.r + (shape.first == first_part::member_around_pair ? 1 : 0), c.r + count,
                  [](int a, int b) { return a > b; });
    else if (shape.order == member_order::pairs_ordered &&
             std::lexicographical_compare(c.r, c.r + 2, c.r + 2, c.r + 4)) {
        std::swap(c.r[0], c.r[2]);
        std::swap(c.r[1], c.r[3]);
    }
}

// The nearest network on one side of the window.
struct side_best {
    bool below;
    bool found = false;
    candidate best = {};

    // Estimates far enough apart decide; values, not distances, are compared, so the target
    // widens no margin.
    bool beats(const candidate& c, const valuer& exact) const {
        if (!found)
            return true;
        const double slack = estimate_margin(c.estimate, 0) + estimate_margin(best.estimate, 0);
        if (c.estimate + slack < best.estimate)
            return !below;
        if (best.estimate + slack < c.estimate)
            return below;
        const int value = compare(exact(c), exact(best));
        if (value != 0)
            return below ? value > 0 : value < 0;
        return first_among_equals(c, best);
    }
};

// Positions of a pair table that a walk steps over, ascending and apart.
class skipped_ranges {
public:
    void add(std::size_t begin, std::size_t end) {
        if (begin >= end)
            return;
        ranges.push_back({begin, end});
        std::sort(ranges.begin(), ranges.end());
        std::vector<std::pair<std::size_t, std::size_t>> merged;
        for (const auto& r : ranges)
            if (!merged.empty() && r.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, r.second);
            else
                merged.push_back(r);
        ranges.swap(merged);
    }
    // The first position at or after x that is not skipped.
    std::size_t up_from(std::size_t x) const {
        for (const auto& r : ranges)
            if (x >= r.first && x < r.second)
                return r.second;
        return x;
    }
    // One past the last position before x that is not skipped.
    std::size_t down_from(std::size_t x) const {
        for (const auto& r : ranges)
            if (x > r.first && x <= r.second)
                return r.first;
        return x;
    }

private:
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
};

class search {
public:
    search(const pair_tables& tables, const network_shape* forms, int form_count, milliohms target,
           const typed_decimal& tolerance_percent, int limit, engine_goal goal, search_progress* progress)
        : tables(tables), forms(forms), form_count(form_count), target(target),
          window(make_exact_window(target, tolerance_percent)), anywhere(goal == engine_goal::anywhere),
          listing(limit >= 0), exact{forms, &tables.members},
          kept(limit < 0 ? 0 : limit, closer{target, exact}), checks(progress, FIRST_PARTS_PER_CHECK) {
        find_order_ends();
        if (window.unbounded) {
            low_outer = low_inner = -INFINITE;
            high_inner = high_outer = INFINITE;
            return;
        }
        const double half_width =
            std::fabs(static_cast<double>(target)) * decimal_double(tolerance_percent) / 100;
        const double low = static_cast<double>(target) - half_width;
        const double high = static_cast<double>(target) + half_width;
        low_outer = low - margin(low);
        low_inner = low + margin(low);
        high_inner = high - margin(high);
        high_outer = high + margin(high);
    }

    bool admits_nothing() const { return window.admits_nothing; }
    std::int64_t found() const { return total; }
    bool carry_on(double fraction_done) { return checks.carry_on(fraction_done); }

    void run(int form) {
        each_first_part(form, [&](const joint& a, int r1, int r2, std::uint32_t bound) {
            search_pairs(form, a, r1, r2, bound);
        });
    }

    void run_outside(int form) {
        outside = true;
        each_first_part(form, [&](const joint& a, int r1, int r2, std::uint32_t) {
            nearest_below(form, a, r1, r2);
            nearest_above(form, a, r1, r2);
        });
    }

    engine_result result() {
        engine_result list;
        list.total = total;
        list.stopped = checks.stopped();
        for (const candidate& c : kept.take_in_order()) {
            exact(c);
            list.closest.push_back(network_of(c));
        }
        for (const side_best* side : {&below, &above})
            if (side->found) {
                exact(side->best);
                list.nearest_outside.push_back(network_of(side->best));
            }
        return list;
    }

private:
    double margin(double value) const { return estimate_margin(value, static_cast<double>(target)); }
    // The margin of a value compared with another value, not with the target.
    static double value_margin(double value) { return estimate_margin(value, 0); }

    const pair_table& pairs_of(const network_shape& shape) const {
        return shape.pair_series ? tables.in_series : tables.in_parallel;
    }

    // Whether to go on with part `done` of `parts` of the form: asks the watcher now and then. The
    // nearest outside are looked for after the window's search: their progress stays where it ended.
    bool carry_on_with(int form, std::size_t done, std::size_t parts) {
        if (!checks.due())
            return !checks.stopped();
        if (!outside)
            reached = (form + static_cast<double>(done) / static_cast<double>(parts)) / form_count;
        return checks.carry_on(reached);
    }

    // Calls visit(a, r1, r2, bound) for every part A of the form (r2 is -1 when A is R1 alone), with
    // the bound its member order puts on the pair, until the watcher asks to stop.
    template <class Visit> void each_first_part(int form, Visit visit) {
        const network_shape& shape = forms[form];
        const int n = static_cast<int>(tables.milli.size());
        switch (shape.first) {
        case first_part::member:
            for (int i = 0; i < n && carry_on_with(form, i, n); i++)
                visit(joint{shape, tables.milli[i], 0}, i, -1, static_cast<std::uint32_t>(i));
            return;
        case first_part::pair: {
            const pair_table& firsts = shape.first_series ? tables.in_series : tables.in_parallel;
            for (std::size_t x = 0; x < firsts.values.size() && carry_on_with(form, x, firsts.values.size());
                 x++) {
                const std::uint32_t j = firsts.members[x] >> 16;
                const std::uint32_t k = firsts.members[x] & 0xffff;
                const std::uint32_t bound = shape.order == member_order::pairs_ordered ? pair_rank(j, k) : k;
                visit(joint{shape, firsts.values[x], 0}, static_cast<int>(j), static_cast<int>(k), bound);
            }
            return;
        }
        default:
            for (int i = 0; i < n; i++)
                for (int j = 0; j < n && carry_on_with(form, static_cast<std::size_t>(i) * n + j,
                                                       static_cast<std::size_t>(n) * n);
                     j++)
                    visit(joint{shape, tables.milli[i], tables.milli[j]}, i, j,
                          static_cast<std::uint32_t>(j));
        }
    }

    static std::size_t first_at_least(const pair_table& pairs, std::size_t begin, std::size_t end,
                                      double value) {
        return std::min(std::max(pairs.first_at_least(value), begin), end);
    }
    static std::size_t first_above(const pair_table& pairs, std::size_t begin, std::size_t end,
                                   double value) {
        return std::min(std::max(pairs.first_above(value), begin), end);
    }

    bool in_order(const network_shape& shape, const pair_table& pairs, std::size_t x,
                  std::uint32_t bound) const {
        const std::uint32_t j = pairs.members[x] >> 16;
        switch (shape.order) {
        case member_order::pair_at_most_bound:
            return j <= bound;
        case member_order::pairs_ordered:
            return pair_rank(j, pairs.members[x] & 0xffff) <= bound;
        default:
            return true;
        }
    }

    // The end of the pairs that can keep the member order: a pair's larger member is at most the
    // bound's, so its value at most that member joined to itself. Without it a walk for a small A
    // would cross the whole table, finding no pair small enough.
    std::size_t order_end(const network_shape& shape, const pair_table& pairs, std::uint32_t bound,
                          int r1) const {
        if (shape.order == member_order::free)
            return pairs.values.size();
        const std::size_t member = shape.order == member_order::pairs_ordered ? r1 : bound;
        return (shape.pair_series ? series_ends : parallel_ends)[member];
    }

    // For each member m, order_end's position for m in each table.
    void find_order_ends() {
        for (const bool series : {true, false}) {
            const pair_table& pairs = series ? tables.in_series : tables.in_parallel;
            std::vector<std::size_t>& ends = series ? series_ends : parallel_ends;
            for (const double m : tables.milli) {
                const double most = join(series, m, m);
                ends.push_back(pairs.first_above(most + margin(most)));
            }
        }
    }

    // How many pairs of positions begin to end keep the member order. A short range is read
    // through: quicker than the counting structure's two dozen steps, and most ranges are short.
    std::int64_t count_in_order(const network_shape& shape, const pair_table& pairs, std::size_t begin,
                                std::size_t end, std::uint32_t bound) const {
        if (shape.order == member_order::free)
            return static_cast<std::int64_t>(end - begin);
        if (end - begin <= SHORT_RANGE) {
            std::int64_t in = 0;
            for (std::size_t x = begin; x < end; x++)
                in += in_order(shape, pairs, x, bound);
            return in;
        }
        const range_counts& counts = shape.order == member_order::pairs_ordered ? pairs.ranks : pairs.larger;
        return static_cast<std::int64_t>(counts.count_at_most(begin, end, bound));
    }

    // The network of A and pair x, its exact value not found yet.
    candidate estimate(int form, const joint& a, int r1, int r2, const pair_table& pairs,
                       std::size_t x) const {
        const int j = static_cast<int>(pairs.members[x] >> 16),
                  k = static_cast<int>(pairs.members[x] & 0xffff);
        candidate c = {{}, false, a.value(pairs.values[x]), form, {r1, r2, j, k}};
        if (r2 < 0)
            c.r[1] = j, c.r[2] = k, c.r[3] = 0;
        return c;
    }

    bool idle(int form, const candidate& c) const {
        milliohms r[4];
        for (int m = 0; m < members_of(forms[form]); m++)
            r[m] = tables.members[c.r[m]];
        return has_idle_part(forms[form], r, window);
    }

    bool surely_within(double estimate) const { return estimate >= low_inner && estimate <= high_inner; }

    // Whether every network on A has an idle part, and the ranges of pairs B whose networks surely
    // have one for taking out A or a member of A: what is left is B alone, or B joined to R1 or R2.
    bool all_idle(const joint& a, int r1, int r2, const pair_table& pairs, std::size_t walk_begin,
                  std::size_t walk_end, skipped_ranges& skipped) const {
        const network_shape& shape = a.shape;
        const auto skip_where_within = [&](bool series, double left) {
            if (low_inner > high_inner)
                return;
            const double from = left < 0 ? low_inner : part_for(series, left, low_inner);
            const double to = left < 0 ? high_inner : part_for(series, left, high_inner);
            // Most of these miss the pairs the walk can reach: no search for those.
            if (to < pairs.values[walk_begin] || from > pairs.values[walk_end - 1])
                return;
            const std::size_t begin = first_at_least(pairs, walk_begin, walk_end, from);
            skipped.add(begin, first_above(pairs, begin, walk_end, to));
        };
        switch (shape.first) {
        case first_part::member:
            if (surely_within(a.first))
                return true;
            skip_where_within(true, -1);
            return false;
        case first_part::pair:
            if (surely_within(a.first))
                return true;
            skip_where_within(true, -1);
            skip_where_within(shape.outer_series, tables.milli[r1]);
            skip_where_within(shape.outer_series, tables.milli[r2]);
            return false;
        default:
            if (surely_within(a.first) || surely_within(join(shape.outer_series, a.first, a.second)))
                return true;
            skip_where_within(!shape.outer_series, a.second);
            skip_where_within(shape.outer_series, a.first);
            return false;
        }
    }

    void search_pairs(int form, const joint& a, int r1, int r2, std::uint32_t bound) {
        const network_shape& shape = forms[form];
        const pair_table& pairs = pairs_of(shape);
        const std::size_t in_order_end = order_end(shape, pairs, bound, r1);
        std::size_t outer_begin = 0, outer_end = in_order_end, inner_begin = 0, inner_end = 0;
        if (!anywhere) {
            outer_begin = first_at_least(pairs, 0, in_order_end, a.pair_for(low_outer));
            outer_end = first_above(pairs, outer_begin, in_order_end, a.pair_for(high_outer));
            if (outer_begin == outer_end)
                return;
            inner_begin = first_at_least(pairs, outer_begin, outer_end, a.pair_for(low_inner));
            inner_end = first_above(pairs, inner_begin, outer_end, a.pair_for(high_inner));
            total += count_in_order(shape, pairs, inner_begin, inner_end, bound);
            const auto count_exactly = [&](std::size_t begin, std::size_t end) {
                for (std::size_t x = begin; x < end; x++)
                    if (in_order(shape, pairs, x, bound) &&
                        within_window(exact(estimate(form, a, r1, r2, pairs, x)), window))
                        total++;
            };
            count_exactly(outer_begin, inner_begin);
            count_exactly(inner_end, outer_end);
        }

        if (!listing)
            return;
        const std::size_t start =
            first_at_least(pairs, outer_begin, outer_end, a.pair_for(static_cast<double>(target)));
        // The distance grows from start outward: when neither neighbour can be kept, nothing can.
        if ((start == outer_begin || !can_be_kept(a.value(pairs.values[start - 1]))) &&
            (start == outer_end || !can_be_kept(a.value(pairs.values[start]))))
            return;
        skipped_ranges skipped;
        if (all_idle(a, r1, r2, pairs, outer_begin, outer_end, skipped))
            return;
        const auto keep = [&](std::size_t x) {
            if (!can_be_kept(a.value(pairs.values[x])))
                return false;
            if (in_order(shape, pairs, x, bound)) {
                const candidate c = estimate(form, a, r1, r2, pairs, x);
                // Pairs well inside the window need no exact test of it.
                const bool inside =
                    anywhere || (x >= inner_begin && x < inner_end) || within_window(exact(c), window);
                if (inside && kept.keeps(c) && !idle(form, c))
                    kept.offer(c);
            }
            return true;
        };
        for (std::size_t x = skipped.down_from(start); x > outer_begin; x = skipped.down_from(x)) {
            if (!keep(x - 1))
                break;
            x--;
        }
        for (std::size_t x = skipped.up_from(start); x < outer_end; x = skipped.up_from(x)) {
            if (!keep(x))
                break;
            x++;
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
        const pair_table& pairs = pairs_of(forms[form]);
        const std::size_t edge = first_at_least(pairs, 0, pairs.values.size(), a.pair_for(low_inner));
        for (std::size_t x = edge; x > 0; x--) {
            const double estimate = a.value(pairs.values[x - 1]);
            if (below.found &&
                estimate + value_margin(estimate) < below.best.estimate - value_margin(below.best.estimate))
                return;
            offer_outside(below, form, a, r1, r2, pairs, x - 1);
        }
    }

    void nearest_above(int form, const joint& a, int r1, int r2) {
        const pair_table& pairs = pairs_of(forms[form]);
        for (std::size_t x = first_at_least(pairs, 0, pairs.values.size(), a.pair_for(high_inner));
             x < pairs.values.size(); x++) {
            const double estimate = a.value(pairs.values[x]);
            if (above.found &&
                estimate - value_margin(estimate) > above.best.estimate + value_margin(above.best.estimate))
                return;
            offer_outside(above, form, a, r1, r2, pairs, x);
        }
    }

    void offer_outside(side_best& side, int form, const joint& a, int r1, int r2, const pair_table& pairs,
                       std::size_t x) {
        candidate c = estimate(form, a, r1, r2, pairs, x);
        const bool surely_outside = side.below ? c.estimate + margin(c.estimate) < low_outer
                                               : c.estimate - margin(c.estimate) > high_outer;
        if (!surely_outside &&
            !(side.below ? below_window(exact(c), window) : above_window(exact(c), window)))
            return;
        put_in_form_order(forms[form], c);
        if (side.beats(c, exact) && !idle(form, c)) {
            side.best = c;
            side.found = true;
        }
    }

    engine_network network_of(const candidate& c) const {
        return {c.form, {c.r[0], c.r[1], c.r[2], c.r[3]}, c.value};
    }

    const pair_tables& tables;
    const network_shape* forms;
    const int form_count;
    const milliohms target;
    const exact_window window;
    const bool anywhere;
    const bool listing;
    const valuer exact;
    double low_outer, low_inner, high_inner, high_outer; // the window's edges less and more a margin
    closest_first<candidate, closer> kept;
    std::int64_t total = 0;
    std::vector<std::size_t> series_ends, parallel_ends;
    side_best below{true};
    side_best above{false};
    progress_checks checks;
    bool outside = false;
    double reached = 0; // the share of the window's search done when last asked
};

} // namespace

engine_result search_networks(const pair_tables& tables, const network_shape* forms, int form_count,
                              milliohms target, const typed_decimal& tolerance_percent, int limit,
                              engine_goal goal, search_progress* progress) {
    search s(tables, forms, form_count, target, tolerance_percent, limit, goal, progress);
    for (int form = 0; form < form_count; form++)
        s.run(form);
    if (goal == engine_goal::within_window && s.found() == 0 && !s.admits_nothing())
        for (int form = 0; form < form_count; form++)
            s.run_outside(form);
    s.carry_on(1);
    return s.result();
}
