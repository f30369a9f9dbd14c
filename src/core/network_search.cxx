#include "network_search.h"

#include "closest_first.h"
#include "exact_window.h"
#include "range_counts.h"

#include <algorithm>
#include <cmath>
#include <limits>

// A network is never listed from a table of all networks (a three-digit series has over a billion):
// for each R1 the other two members form a pair whose value must lie in a range, and that range is
// found by binary search in a table of the set's pairs sorted by value. The pairs well inside the
// range are counted without looking at them; only those within a hair of its edges, where rounding
// decides, are evaluated. The closest are found by walking out from the pair that would hit the
// target, for as long as a pair can still beat the worst network kept.

namespace {

const double INFINITE = std::numeric_limits<double>::infinity();

// More members than any series holds: the pair tables stay a few megabytes.
const int MEMBERS_MAX = 2000;

// A value estimated in double from a pair's value is off from the exact value by far less than this
// share of it, plus a hair: the estimates choose what to look at, exact values decide.
const double ESTIMATE_SHARE = 1e-6;
const double ESTIMATE_HAIR = 1e-6;

double estimate_margin(double value) { return ESTIMATE_SHARE * std::fabs(value) + ESTIMATE_HAIR; }

struct form_rule {
    const char* text;
    bool pair_in_series; // R2 and R3: in series, or in parallel
    bool r1_in_series;   // R1 with the pair
    bool ordered;        // R1 >= R2 as well as R2 >= R3
};

const form_rule FORMS[] = {
    {"R1+R2+R3", true, true, true},
    {"R1+(R2|R3)", false, true, false},
    {"R1|R2|R3", false, false, true},
    {"R1|(R2+R3)", true, false, false},
};

// Every pair of members (larger index j, smaller index k, j >= k), ascending by the pair's value.
struct pair_table {
    std::vector<double> values;
    std::vector<std::uint32_t> members; // j << 16 | k
    range_counts larger;                // the j of each position, to count pairs whose R2 is not above R1

    void build(const std::vector<double>& ohms, bool in_series) {
        struct entry {
            double value;
            std::uint32_t members;
        };
        const std::size_t n = ohms.size();
        std::vector<entry> entries;
        entries.reserve(n * (n + 1) / 2);
        for (std::size_t j = 0; j < n; j++)
            for (std::size_t k = 0; k <= j; k++)
                entries.push_back({in_series ? ohms[j] + ohms[k] : ohms[j] * ohms[k] / (ohms[j] + ohms[k]),
                                   static_cast<std::uint32_t>(j << 16 | k)});
        std::sort(entries.begin(), entries.end(), [](const entry& a, const entry& b) {
            return a.value < b.value || (a.value == b.value && a.members < b.members);
        });
        values.resize(entries.size());
        members.resize(entries.size());
        std::vector<std::uint32_t> larger_members(entries.size());
        for (std::size_t x = 0; x < entries.size(); x++) {
            values[x] = entries[x].value;
            members[x] = entries[x].members;
            larger_members[x] = entries[x].members >> 16;
        }
        int bits = 1;
        while ((1u << bits) <= n)
            bits++;
        larger.build(std::move(larger_members), bits);
    }

    std::size_t memory() const {
        return values.capacity() * sizeof(double) + members.capacity() * sizeof(std::uint32_t) +
               larger.memory();
    }
};

// The tables of the last member list searched; a lookup with the same list reuses them.
struct search_tables {
    std::vector<std::int32_t> tenths;
    std::vector<double> ohms;
    std::vector<milliohms> exact;
    pair_table in_series;
    pair_table in_parallel;
};

search_tables& cached_tables() {
    static search_tables tables;
    return tables;
}

search_tables& tables_for(const std::int32_t* tenths, int count) {
    search_tables& tables = cached_tables();
    if (!std::equal(tenths, tenths + count, tables.tenths.begin(), tables.tenths.end())) {
        tables.tenths.assign(tenths, tenths + count);
        tables.ohms.resize(count);
        tables.exact.resize(count);
        for (int i = 0; i < count; i++) {
            tables.ohms[i] = tenths[i] / 10.0;
            tables.exact[i] = tenths[i] * MILLIOHMS_PER_TENTH;
        }
        tables.in_series.build(tables.ohms, true);
        tables.in_parallel.build(tables.ohms, false);
    }
    return tables;
}

exact_value exact_network(int form, milliohms r1, milliohms r2, milliohms r3) {
    const exact_value a = exact_member(r1), b = exact_member(r2), c = exact_member(r3);
    switch (form) {
    case SERIES_OF_THREE:
        return in_series(in_series(a, b), c);
    case SERIES_WITH_PARALLEL_PAIR:
        return in_series(a, in_parallel(b, c));
    case PARALLEL_OF_THREE:
        return in_parallel(in_parallel(a, b), c);
    default:
        return in_parallel(a, in_series(b, c));
    }
}

// The value of R1 joined to a pair of the given value, near enough to choose what to evaluate.
double joined(bool r1_in_series, double r1, double pair) {
    return r1_in_series ? r1 + pair : r1 * pair / (r1 + pair);
}

// The pair value that joined to R1 gives the combined value c: the inverse of `joined`, with the
// values no pair reaches taken to the ends.
double pair_for(bool r1_in_series, double r1, double c) {
    if (r1_in_series)
        return c - r1;
    if (!(c > 0))
        return -INFINITE;
    if (c >= r1)
        return INFINITE;
    return r1 * c / (r1 - c);
}

struct candidate {
    double distance; // |c - target| estimated, or for a probe a bound below it
    bool probe;      // a place the walk may still look at, not a network
    int form;
    int r1, r2, r3; // member indexes
};

// Closest first by exact |c - target|, then c, form and members. Estimates decide where they are
// far enough apart; the exact values of the rare near ties are computed here.
struct closer {
    const std::vector<milliohms>* members;
    milliohms target;

    exact_value value(const candidate& c) const {
        return exact_network(c.form, (*members)[c.r1], (*members)[c.r2], (*members)[c.r3]);
    }

    bool operator()(const candidate& a, const candidate& b) const {
        const double slack =
            estimate_margin(a.distance) + estimate_margin(static_cast<double>(target) / 1000);
        if (a.distance < b.distance - slack)
            return true;
        if (b.distance < a.distance - slack)
            return false;
        if (a.probe)
            return true;
        const exact_value va = value(a), vb = value(b);
        const int by_distance = compare_distance(va, vb, target);
        if (by_distance != 0)
            return by_distance < 0;
        const int by_value = compare(va, vb);
        if (by_value != 0)
            return by_value < 0;
        if (a.form != b.form)
            return a.form < b.form;
        if (a.r1 != b.r1)
            return a.r1 < b.r1;
        if (a.r2 != b.r2)
            return a.r2 < b.r2;
        return a.r3 < b.r3;
    }
};

// The combined values that may lie in the window, and those that surely do.
struct value_bounds {
    double outer_low, inner_low, inner_high, outer_high;
};

value_bounds bounds_of(const exact_window& window, double half_width) {
    if (window.unbounded || !std::isfinite(half_width))
        return {-INFINITE, -INFINITE, INFINITE, INFINITE};
    const double target = static_cast<double>(window.target) / MILLIOHMS_PER_OHM;
    const double low = target - half_width;
    const double high = target + half_width;
    return {low - estimate_margin(low), low + estimate_margin(low), high - estimate_margin(high),
            high + estimate_margin(high)};
}

class search {
public:
    search(const search_tables& tables, int target, const exact_window& window, double half_width, int limit)
        : tables(tables), target(target), window(window), bounds(bounds_of(window, half_width)),
          listing(limit >= 0), kept(limit < 0 ? 0 : limit, closer{&tables.exact, window.target}) {}

    void run(int form) {
        const form_rule& rule = FORMS[form];
        const pair_table& pairs = rule.pair_in_series ? tables.in_series : tables.in_parallel;
        const int count = static_cast<int>(tables.ohms.size());
        for (int i = 0; i < count; i++)
            search_r1(form, rule, pairs, i);
    }

    network_list result() {
        network_list list;
        list.total = total;
        for (const candidate& c : kept.take_in_order()) {
            const milliohms r1 = tables.exact[c.r1], r2 = tables.exact[c.r2], r3 = tables.exact[c.r3];
            list.closest.push_back(
                {static_cast<network_form>(c.form), r1, r2, r3, exact_network(c.form, r1, r2, r3)});
        }
        return list;
    }

private:
    void search_r1(int form, const form_rule& rule, const pair_table& pairs, int i) {
        const double r1 = tables.ohms[i];
        const auto first_at_least = [&](double c) {
            const double pair = pair_for(rule.r1_in_series, r1, c);
            return static_cast<std::size_t>(std::lower_bound(pairs.values.begin(), pairs.values.end(), pair) -
                                            pairs.values.begin());
        };
        const auto first_above = [&](double c) {
            const double pair = pair_for(rule.r1_in_series, r1, c);
            return static_cast<std::size_t>(std::upper_bound(pairs.values.begin(), pairs.values.end(), pair) -
                                            pairs.values.begin());
        };
        const std::size_t outer_begin = first_at_least(bounds.outer_low);
        const std::size_t inner_begin = first_at_least(bounds.inner_low);
        const std::size_t inner_end = std::max(inner_begin, first_above(bounds.inner_high));
        const std::size_t outer_end = first_above(bounds.outer_high);

        total +=
            rule.ordered ? pairs.larger.count_at_most(inner_begin, inner_end, i) : inner_end - inner_begin;
        for (std::size_t x = outer_begin; x < inner_begin; x++)
            total += inside(rule, pairs, form, i, x);
        for (std::size_t x = inner_end; x < outer_end; x++)
            total += inside(rule, pairs, form, i, x);

        if (!listing)
            return;
        const std::size_t start = std::min(std::max(first_at_least(target), outer_begin), outer_end);
        const auto keep = [&](std::size_t x) {
            const double estimate = joined(rule.r1_in_series, r1, pairs.values[x]);
            const double distance = std::fabs(estimate - target);
            if (!kept.keeps({distance - estimate_margin(estimate), true, 0, 0, 0, 0}))
                return false;
            const bool surely_inside = x >= inner_begin && x < inner_end;
            if (surely_inside ? !in_form(rule, i, x, pairs) : !inside(rule, pairs, form, i, x))
                return true;
            kept.offer({distance, false, form, i, static_cast<int>(pairs.members[x] >> 16),
                        static_cast<int>(pairs.members[x] & 0xffff)});
            return true;
        };
        for (std::size_t x = start; x > outer_begin && keep(x - 1); x--) {
        }
        for (std::size_t x = start; x < outer_end && keep(x); x++) {
        }
    }

    // Whether R1 = member i and the pair at position x make a network of the form: the ordered forms
    // take each set of members once, with R1 the largest.
    static bool in_form(const form_rule& rule, int i, std::size_t x, const pair_table& pairs) {
        return !rule.ordered || static_cast<int>(pairs.members[x] >> 16) <= i;
    }

    // Whether that network lies in the window, exactly.
    bool inside(const form_rule& rule, const pair_table& pairs, int form, int i, std::size_t x) const {
        if (!in_form(rule, i, x, pairs))
            return false;
        const int j = static_cast<int>(pairs.members[x] >> 16);
        const int k = static_cast<int>(pairs.members[x] & 0xffff);
        return within_window(exact_network(form, tables.exact[i], tables.exact[j], tables.exact[k]), window);
    }

    const search_tables& tables;
    const int target;
    const exact_window window;
    const value_bounds bounds;
    const bool listing;
    closest_first<candidate, closer> kept;
    std::int64_t total = 0;
};

} // namespace

const char* network_form_text(network_form form) { return FORMS[form].text; }

exact_value network_value(network_form form, milliohms r1, milliohms r2, milliohms r3) {
    return exact_network(form, r1, r2, r3);
}

network_list find_networks(const std::int32_t* tenths, int count, bool series, int target,
                           double tolerance_percent, int limit) {
    // A window of no width around 0 holds no network: every one has a value above 0.
    if (!(tolerance_percent >= 0) || count <= 0 || count > MEMBERS_MAX || target == 0)
        return {{}, 0};
    const exact_window window = make_exact_window(target * MILLIOHMS_PER_OHM, tolerance_percent);
    const double half_width = std::fabs(static_cast<double>(target)) * tolerance_percent / 100;
    search s(tables_for(tenths, count), target, window, half_width, limit);
    const network_form first = series ? SERIES_OF_THREE : PARALLEL_OF_THREE;
    s.run(first);
    s.run(first + 1);
    return s.result();
}

std::size_t network_search_memory() {
    const search_tables& tables = cached_tables();
    return tables.tenths.capacity() * sizeof(std::int32_t) + tables.ohms.capacity() * sizeof(double) +
           tables.exact.capacity() * sizeof(milliohms) + tables.in_series.memory() +
           tables.in_parallel.memory();
}
