/*
 * Finds the closest networks to a target separately for one, two, three and four members, each
 * block holding at most the limit. Singles are all tried, pairs are gathered outward from the
 * target in sorted tables, and the larger networks come from their own searches. Pair estimates in
 * double only decide how far to walk; the order kept is settled on exact values. A progress
 * watcher can stop the three- and four-member searches, and the result is then marked stopped and
 * is incomplete.
 */
#include "best_search.h"

#include "exact_window.h"
#include "idle_parts.h"
#include "network4_search.h"
#include "network_search.h"
#include "pair_tables.h"
#include "progress_checks.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by a pair's form, so series must stay 0 and parallel 1, as closest_pairs sets them.
const char* const PAIR_FORMS[] = {"R1+R2", "R1|R2"};

// The shares of the search's time the networks of three and of four take; singles and pairs take
// next to none.
const double THREE_SHARE = 0.1;
const double FOUR_SHARE = 1 - THREE_SHARE;

// The order of a report: |c - target|, then c, then form, then members.
struct closer {
    milliohms target;
    bool operator()(const best_network& a, const best_network& b) const {
        // The comparisons use exact values, and the later keys break ties, so networks of equal
        // value come out in the same order on each run.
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

void keep_closest(std::vector<best_network>& found, milliohms target, int limit) {
    // Fewer candidates than the limit are all kept; sorting only the kept part avoids ordering the
    // rest.
    const std::size_t kept = std::min(found.size(), static_cast<std::size_t>(limit));
    std::partial_sort(found.begin(), found.begin() + kept, found.end(), closer{target});
    found.resize(kept);
}

// A double estimate of a pair's value is off by far less than this.
double margin(double value) { return 1e-9 * std::fabs(value) + 1e-6; }

// Pairs of a table from the one nearest the target outward, each way until `limit` with no idle
// member are found and the next lies surely farther than the last of them.
void closest_pairs(const pair_tables& tables, bool series, const exact_window& window, int limit,
                   std::vector<best_network>& found) {
    const pair_table& pairs = series ? tables.in_series : tables.in_parallel;
    const double target = static_cast<double>(window.target);
    // Returns false to end the walk in one direction. last is the estimate of the latest pair
    // taken, not of one skipped.
    const auto take = [&](std::size_t x, int& taken, double& last) {
        const double estimate = pairs.values[x];
        // Both margins are allowed for, so a pair that may tie with the last one is still taken
        // and left to the exact sort. Stopping exactly at the limit could drop the pair that wins
        // the tie.
        if (taken >= limit &&
            std::fabs(estimate - target) - margin(estimate) > std::fabs(last - target) + margin(last))
            return false;
        // One 32-bit entry packs two member indexes, the first in the upper 16 bits and the second
        // in the lower.
        const milliohms r1 = tables.members[pairs.members[x] >> 16],
                        r2 = tables.members[pairs.members[x] & 0xffff];
        // A skipped pair does not count towards the limit, but the walk goes on past it.
        if (has_idle_member(r1, r2, window))
            return true;
        best_network net = {
            2, series ? 0 : 1, {r1, r2, 0, 0}, join(series, exact_member(r1), exact_member(r2)), false};
        found.push_back(net);
        taken++;
        last = estimate;
        return true;
    };
    // The downward walk begins just below this place and the upward walk on it, so no pair is
    // taken twice, and a target beyond either end of the table leaves one walk empty.
    const std::size_t start = pairs.first_at_least(target);
    int taken = 0;
    double last = target;
    for (std::size_t x = start; x > 0 && take(x - 1, taken, last); x--) {
    }
    // Each direction gets the full limit, because all of the closest pairs may lie on one side of
    // the target.
    taken = 0;
    last = target;
    for (std::size_t x = start; x < pairs.values.size() && take(x, taken, last); x++) {
    }
}

} // namespace

const char* best_form_text(const best_network& net) {
    switch (net.members) {
    case 1:
        return "R1";
    case 2:
        return PAIR_FORMS[net.form];
    case 3:
        return network_form_text(static_cast<network_form>(net.form));
    default:
        return network4_form_text(static_cast<network4_form>(net.form));
    }
}

best_blocks find_best(const milliohms* members, int count, milliohms target,
                      const typed_decimal& tolerance_percent, int limit, search_progress* progress) {
    best_blocks best;
    // An empty set, one too large for the four-member search or a limit of 0 or less gives four
    // empty blocks that are not marked stopped.
    if (count <= 0 || count > NETWORK4_MEMBERS_MAX || limit <= 0)
        return best;
    const exact_window window = make_exact_window(target, tolerance_percent);

    for (int m = 0; m < count; m++)
        best.block[0].push_back({1, 0, {members[m], 0, 0, 0}, exact_member(members[m]), false});
    keep_closest(best.block[0], target, limit);

    const pair_tables& tables = pair_tables_for(members, count, false);
    // With a limit of 5, two tables walked in two directions can give 20 pairs or more; the trim
    // after the loop brings them to the 5 closest overall.
    for (const bool series : {true, false})
        closest_pairs(tables, series, window, limit, best.block[1]);
    keep_closest(best.block[1], target, limit);

    progress_share three_share(progress, 0, THREE_SHARE);
    const network_list three =
        closest_networks3(members, count, target, tolerance_percent, limit, three_share.part());
    best.stopped = three.stopped;
    // Returning here skips the longer four-member search and leaves the within flags at false, so
    // a stopped result should not be shown.
    if (best.stopped)
        return best;
    for (const network& n : three.closest)
        best.block[2].push_back({3, n.form, {n.r1, n.r2, n.r3, 0}, n.value, false});
    progress_share four_share(progress, THREE_SHARE, FOUR_SHARE);
    const network4_list four =
        closest_networks4(members, count, target, tolerance_percent, limit, four_share.part());
    best.stopped = four.stopped;
    if (best.stopped)
        return best;
    for (const network4& n : four.closest)
        best.block[3].push_back({4, n.form, {n.r[0], n.r[1], n.r[2], n.r[3]}, n.value, false});

    // The flags are set last, on the networks kept, by one exact test for all sizes; until then
    // each entry carries a placeholder false.
    for (std::vector<best_network>& block : best.block)
        for (best_network& net : block)
            net.within = within_window(net.value, window);
    return best;
}
