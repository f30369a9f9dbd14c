#include "quick_run.h"

#include "lookup_query.h"
#include "pair_search.h"

bool ends_at_once(const request& r, const held_set& set) {
    if (r.divider || r.import || r.fewest || r.resistors != resistor_count::two || r.targets.size() != 1 ||
        set.table_connection != (r.series ? 1 : 0))
        return false;
    const request_target& target = r.targets.front();
    const lookup_query query(target.milliohms, target.label, r.tolerance_percent, r.voltage, r.series);
    return pairs_within_at_most(*set.table, query, QUICK_PAIRS_MAX);
}
