/*
 * Counts by running the search for three or four resistors with limit -1, which for four still
 * totals the window but lists no closest networks.
 */
#include "network_count.h"

#include "network4_search.h"
#include "network_search.h"

#include <vector>

std::int64_t networks_within(const milliohms* members, int count, int resistors, const lookup_query& query,
                             search_progress* progress) {
    const milliohms target = query.target;
    if (resistors == 3) {
        const network_list found =
            find_networks(members, count, query.series, target, query.tolerance_percent, -1, progress);
        return found.stopped ? -1 : found.total;
    }
    const network4_list found =
        find_networks4(members, count, query.series, target, query.tolerance_percent, -1, progress);
    // A stopped search holds only a partial total, so -1 replaces it.
    return found.stopped ? -1 : found.total;
}
