/*
 * Adapts the general network engine to networks of three. The public searches choose a run of
 * consecutive entries in FORMS and a goal; networks_of fetches the pair tables, runs the engine,
 * and turns its member indexes and relative form numbers into resistances and network_form values.
 * The text, shape and value lookups index the same table, so its order ties the whole together.
 */
#include "network_search.h"

#include "network_engine.h"
#include "pair_tables.h"

namespace {

// Indexed by network_form, so rows and enumerators must keep the same order. The two series forms
// come first and the two parallel ones after, which lets one connection be searched as a
// contiguous run.
const network_shape FORMS[] = {
    {"R1+R2+R3", first_part::member, true, false, true, member_order::pair_at_most_bound},
    {"R1+(R2|R3)", first_part::member, true, false, false, member_order::free},
    {"R1|R2|R3", first_part::member, false, false, false, member_order::pair_at_most_bound},
    {"R1|(R2+R3)", first_part::member, false, false, true, member_order::free},
};

const int FORMS_PER_CONNECTION = 2;

network_list networks_of(const milliohms* members, int count, int first_form, int form_count,
                         milliohms target, const typed_decimal& tolerance_percent, int limit,
                         engine_goal goal, search_progress* progress) {
    // Outside this range no tables are built: the result is an empty list with a total of 0, not
    // marked as stopped.
    if (count <= 0 || count > NETWORK_MEMBERS_MAX)
        return {{}, 0, {}};
    const pair_tables& tables = pair_tables_for(members, count, false);
    const engine_result found = search_networks(tables, FORMS + first_form, form_count, target,
                                                tolerance_percent, limit, goal, progress);
    const auto network_of = [&](const engine_network& n) {
        // The engine numbers forms from the first one it was given. Searching from
        // PARALLEL_OF_THREE (2), its form 1 becomes 3, PARALLEL_WITH_SERIES_PAIR.
        return network{static_cast<network_form>(first_form + n.form), tables.members[n.r[0]],
                       tables.members[n.r[1]], tables.members[n.r[2]], n.value};
    };
    network_list list = {{}, found.total, {}, found.stopped};
    for (const engine_network& n : found.closest)
        list.closest.push_back(network_of(n));
    for (const engine_network& n : found.nearest_outside)
        list.nearest_outside.push_back(network_of(n));
    return list;
}

} // namespace

const char* network_form_text(network_form form) { return FORMS[form].text; }

const network_shape& network_shape_of(network_form form) { return FORMS[form]; }

exact_value network_value(network_form form, milliohms r1, milliohms r2, milliohms r3) {
    const milliohms r[3] = {r1, r2, r3};
    return network_value_of(FORMS[form], r);
}

network_list find_networks(const milliohms* members, int count, bool series, milliohms target,
                           const typed_decimal& tolerance_percent, int limit, search_progress* progress) {
    return networks_of(members, count, series ? SERIES_OF_THREE : PARALLEL_OF_THREE, FORMS_PER_CONNECTION,
                       target, tolerance_percent, limit, engine_goal::within_window, progress);
}

network_list closest_networks3(const milliohms* members, int count, milliohms target,
                               const typed_decimal& tolerance_percent, int limit, search_progress* progress) {
    // Starting at the first form and taking two connections' worth covers the whole table.
    return networks_of(members, count, SERIES_OF_THREE, 2 * FORMS_PER_CONNECTION, target, tolerance_percent,
                       limit, engine_goal::anywhere, progress);
}
