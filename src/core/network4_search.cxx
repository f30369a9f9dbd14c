/*
 * Answers searches over networks of four resistors by handing a run of one table of ten forms to
 * the shared engine, then turning the indexes it returns back into forms and milliohms. Both
 * searches go through networks4_of, which checks the count, gets the pair tables and calls
 * search_networks. The engine knows a form only by its place in the table, so the order of FORMS
 * has to match network4_form throughout.
 */
#include "network4_search.h"

#include "network_engine.h"
#include "pair_tables.h"

namespace {

// Indexed by network4_form, the five forms with a series outer connection first, so each
// connection is one unbroken half. The index also settles ties between equally close networks.
const network_shape FORMS[NETWORK4_FORM_COUNT] = {
    {"R1+R2+R3+R4", first_part::pair, true, true, true, member_order::pair_at_most_bound},
    {"R1+R2+(R3|R4)", first_part::pair, true, true, false, member_order::free},
    {"(R1|R2)+(R3|R4)", first_part::pair, true, false, false, member_order::pairs_ordered},
    {"R1+(R2|R3|R4)", first_part::member_around_pair, true, false, false, member_order::pair_at_most_bound},
    {"R1+(R2|(R3+R4))", first_part::member_around_pair, true, false, true, member_order::free},
    {"R1|R2|R3|R4", first_part::pair, false, false, false, member_order::pair_at_most_bound},
    {"R1|R2|(R3+R4)", first_part::pair, false, false, true, member_order::free},
    {"(R1+R2)|(R3+R4)", first_part::pair, false, true, true, member_order::pairs_ordered},
    {"R1|(R2+R3+R4)", first_part::member_around_pair, false, false, true, member_order::pair_at_most_bound},
    {"R1|(R2+(R3|R4))", first_part::member_around_pair, false, false, false, member_order::free},
};

const int FORMS_PER_CONNECTION = NETWORK4_FORM_COUNT / 2;

network4_list networks4_of(const milliohms* members, int count, int first_form, int form_count,
                           milliohms target, const typed_decimal& tolerance_percent, int limit,
                           engine_goal goal, search_progress* progress) {
    // Zero, negative or too many members give an empty list with total 0 and stopped false, before
    // any pair table is asked for.
    if (count <= 0 || count > NETWORK4_MEMBERS_MAX)
        return {{}, 0, {}};
    const pair_tables& tables = pair_tables_for(members, count, true);
    const engine_result found = search_networks(tables, FORMS + first_form, form_count, target,
                                                tolerance_percent, limit, goal, progress);
    const auto network_of = [&](const engine_network& n) {
        // The engine numbers forms from the start of the run it was given: with first_form 5, its
        // form 2 becomes 7, SERIES_PAIRS_IN_PARALLEL.
        network4 net = {static_cast<network4_form>(first_form + n.form), {}, n.value};
        for (int m = 0; m < 4; m++)
            net.r[m] = tables.members[n.r[m]];
        return net;
    };
    network4_list list = {{}, found.total, {}, found.stopped};
    for (const engine_network& n : found.closest)
        list.closest.push_back(network_of(n));
    for (const engine_network& n : found.nearest_outside)
        list.nearest_outside.push_back(network_of(n));
    return list;
}

} // namespace

const char* network4_form_text(network4_form form) { return FORMS[form].text; }

const network_shape& network4_shape_of(network4_form form) { return FORMS[form]; }

exact_value network4_value(network4_form form, const milliohms (&r)[4]) {
    return network_value_of(FORMS[form], r);
}

network4_list find_networks4(const milliohms* members, int count, bool series, milliohms target,
                             const typed_decimal& tolerance_percent, int limit, search_progress* progress) {
    return networks4_of(members, count, series ? SERIES_OF_FOUR : PARALLEL_OF_FOUR, FORMS_PER_CONNECTION,
                        target, tolerance_percent, limit, engine_goal::within_window, progress);
}

network4_list closest_networks4(const milliohms* members, int count, milliohms target,
                                const typed_decimal& tolerance_percent, int limit,
                                search_progress* progress) {
    // The tolerance shuts no network out by its value here, but still decides which parts count as
    // idle; total stays 0 and nearest_outside empty.
    return networks4_of(members, count, SERIES_OF_FOUR, NETWORK4_FORM_COUNT, target, tolerance_percent, limit,
                        engine_goal::anywhere, progress);
}

std::size_t network4_search_memory() { return pair_tables_memory(); }
