/*
 * Judges a run by the request's shape first and counts pairs only after that, without writing a
 * report.
 */
#include "quick_run.h"

#include "lookup_query.h"
#include "pair_search.h"

#include <cstddef>

namespace {

bool one_pair_lookup(const request& r) {
    return !r.divider && !r.import && !r.fewest && r.resistors == resistor_count::two && r.targets.size() == 1;
}

} // namespace

bool ends_at_once(const request& r, const held_set& set) {
    // A table built for the other connection, or none (-1), would give a count that says nothing
    // about this lookup.
    if (!one_pair_lookup(r) || set.table_connection != (r.series ? 1 : 0))
        return false;
    const request_target& target = r.targets.front();
    const lookup_query query(target.milliohms, target.label, r.tolerance_percent, r.voltage, r.series);
    return pairs_within_at_most(*set.table, query, QUICK_PAIRS_MAX);
}

bool ends_at_once_building(const request& r, held_set& set) {
    // A larger set builds nothing here, yet still passes if its table is already built.
    if (one_pair_lookup(r) && set.members().size() <= static_cast<std::size_t>(QUICK_TABLE_MEMBERS_MAX))
        use_pair_table(set, r.series);
    return ends_at_once(r, set);
}
