/*
 * Picks the combination to show for a target by a fixed chain of rules, the last being its place
 * in the engine's tables. lookup_order builds those tables once and keeps each pair's index;
 * pick_combination goes through the candidates once and asks for a rank only when form, distance
 * and side of the target all tie.
 */
#include "combination_pick.h"

#include "combination_table.h"
#include "parts_file.h"

#include <algorithm>

lookup_order::lookup_order(const std::vector<std::int64_t>& values, allowed_connections allowed) {
    combination_table pairs;
    // Leaving early keeps both maps empty, so rank gives 0 throughout and a tie stays with the
    // earlier candidate.
    if (values.empty() || values.size() > PARTS_MAX ||
        pairs.hold_parts(values.data(), static_cast<int>(values.size())) != 0 ||
        pairs.create_set(PARTS_SET_CODE) != 0)
        return;
    for (int series = 1; series >= 0; series--) {
        if (!(series ? allowed.series : allowed.parallel))
            continue;
        const int count = pairs.create_combos(series);
        auto& table = series ? series_ : parallel_;
        // emplace keeps the first index if a pair comes up again.
        for (int i = 0; i < count; i++)
            table.emplace(std::make_pair(pairs.r1_milliohms(i), pairs.r2_milliohms(i)), i);
        if (series)
            series_count_ = count;
    }
}

long lookup_order::rank(const combination_candidate& candidate) const {
    const auto& table = candidate.form == combination_form::parallel ? parallel_ : series_;
    const auto found = table.find({candidate.r1, candidate.r2});
    if (found == table.end())
        return 0;
    // With 6 series entries, index 2 of the parallel table ranks 8, after the whole series table.
    return found->second + (candidate.form == combination_form::parallel ? series_count_ : 0);
}

bool pick_combination(milliohms target, const std::vector<combination_candidate>& candidates,
                      const std::vector<std::int64_t>& available, const lookup_order& order,
                      combination_candidate& picked) {
    const auto usable = [&](std::int64_t member) {
        // A member of 0 passes without being in available; the binary search needs that list
        // ascending.
        return member == 0 || std::binary_search(available.begin(), available.end(), member);
    };
    const auto better = [&](const combination_candidate& a, const combination_candidate& b) {
        const bool a_single = a.form == combination_form::single;
        const bool b_single = b.form == combination_form::single;
        if (a_single != b_single)
            return a_single;
        const exact_value a_value = value_of(a);
        const exact_value b_value = value_of(b);
        // Asked both ways, because only when neither is closer are the two equally far off.
        if (closer_to(target, a_value, b_value) || closer_to(target, b_value, a_value))
            return closer_to(target, a_value, b_value);
        // Equally close: below the target comes first in a table sorted by value.
        const exact_value target_value = exact_member(target);
        // For a target of 100, 99 goes before 101.
        const bool a_below = compare(a_value, target_value) < 0;
        const bool b_below = compare(b_value, target_value) < 0;
        if (a_below != b_below)
            return a_below;
        return order.rank(a) < order.rank(b);
    };
    bool found = false;
    for (const combination_candidate& candidate : candidates) {
        if (!usable(candidate.r1) || !usable(candidate.r2))
            continue;
        // picked is compared only once it holds a candidate, and it is left untouched when none is
        // usable.
        if (!found || better(candidate, picked))
            picked = candidate;
        found = true;
    }
    return found;
}
