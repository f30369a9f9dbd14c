/*
 * Keeps a set between runs and rebuilds it only when its key, or the values of its parts, differ.
 * Both kinds of set end in built(), which records the key and marks the pairs as not built.
 * use_pair_table then builds them for one connection when a lookup first needs them.
 */
#include "set_holding.h"

#include "combination_table.h"
#include "parts_file.h"
#include "span_text.h"

namespace {

bool built(held_set& set, const std::string& source, int code, value_span span, std::string* error) {
    if (set.table->create_set(code, span) != 0) {
        if (error)
            *error = source + ": not a set this program builds";
        return false;
    }
    set.source = source;
    // Pairs of the former members no longer count, so the next use_pair_table must build,
    // whichever connection it asks for.
    set.table_connection = -1;
    return true;
}

} // namespace

bool hold_eseries(held_set& set, int code, value_span span, std::string* error) {
    const std::string name = eseries_name(code);
    // The same series over other decades is another set.
    const std::string source = span == DEFAULT_SPAN ? name : name + " " + span_text(span);
    // An empty name would equal the source of a set not built yet, so it never counts as held.
    return (!name.empty() && set.source == source) || built(set, source, code, span, error);
}

bool hold_parts(held_set& set, const std::vector<std::int64_t>& milliohms, const std::string& source,
                std::string* error) {
    // The prefix keeps a parts file named like a series from matching that series' key.
    const std::string key = "parts\n" + source;
    // The file may hold other values under the same path, so the members are compared too.
    if (set.source == key && set.members() == milliohms)
        return true;
    if (set.table->hold_parts(milliohms.data(), static_cast<int>(milliohms.size())) != 0) {
        if (error)
            *error = source + ": not a set of parts this program holds";
        return false;
    }
    return built(set, key, PARTS_SET_CODE, DEFAULT_SPAN, error);
}

bool hold_request_set(const request& r, held_set& set, std::string* error) {
    if (!r.parts)
        return hold_eseries(set, r.eseries_code, r.span, error);
    std::vector<std::int64_t> milliohms;
    std::string refused;
    if (!read_parts_file(r.parts_path.c_str(), milliohms, refused)) {
        if (error)
            *error = refused;
        return false;
    }
    return hold_parts(set, milliohms, r.parts_path, error);
}

held_set set_in_force() { return {"in force", res_current_mode(), res_table()}; }

void use_pair_table(held_set& set, bool series) {
    const int connection = series ? 1 : 0;
    if (set.table_connection == connection)
        return;
    set.table->create_combos(connection);
    set.table_connection = connection;
}
