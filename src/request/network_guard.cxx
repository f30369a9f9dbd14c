/*
 * Decides before a report starts whether its list would be too long, counting the networks only
 * when the limit alone does not settle it.
 */
#include "network_guard.h"

#include "network_count.h"
#include "result_line.h"

#include <algorithm>

// Limits from 1 to NETWORKS_LISTED_MAX bound the list by themselves; 0 or a larger limit does not.
bool networks_counted_first(int limit) { return !(limit > 0 && limit <= NETWORKS_LISTED_MAX); }

bool networks_listed_fit(const std::vector<std::int64_t>& members, int resistors, const lookup_query& query,
                         int limit, std::string* error, search_progress* progress) {
    if (!networks_counted_first(limit))
        return true;
    const std::int64_t within =
        networks_within(members.data(), static_cast<int>(members.size()), resistors, query, progress);
    // A negative count means the count was stopped.
    if (within < 0)
        return true;
    // With a limit of 2000000, 1500000 networks within tolerance are refused, while 800000 fit.
    const std::int64_t listed = limit == 0 ? within : std::min<std::int64_t>(within, limit);
    if (listed <= NETWORKS_LISTED_MAX)
        return true;
    char target_text[MEMBER_TEXT_SIZE];
    format_member(target_text, query.target);
    if (error)
        *error = "target " + std::string(target_text) + ": " + std::to_string(within) +
                 " networks lie within tolerance; a report lists at most " +
                 std::to_string(NETWORKS_LISTED_MAX);
    return false;
}
