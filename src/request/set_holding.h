// The set a front end holds between runs: its members and its table of pairs, with the connection
// that table was built for, so that a run over an unchanged set and connection builds nothing again.
#pragma once

#include "combination_table.h"
#include "request.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct held_set {
    // What the set was built from ("" for none yet).
    std::string source;
    // The connection of the pair table built for this set: 1 series, 0 parallel, -1 none.
    int table_connection = -1;
    // The set's own table, shared by the copies a run takes.
    std::shared_ptr<combination_table> table = std::make_shared<combination_table>();

    // The members ascending, in milliohms.
    const std::vector<std::int64_t>& members() const { return table->members(); }
};

// Makes an E-series over a span of decades the held set.
bool hold_eseries(held_set& set, int code, value_span span, std::string* error);

// Makes parts on hand (ascending, distinct, in milliohms) the held set; source names what they were
// read from.
bool hold_parts(held_set& set, const std::vector<std::int64_t>& milliohms, const std::string& source,
                std::string* error);

// Makes the request's set the held set: its E-series, or the values of its parts file, refused
// with the file's reason.
bool hold_request_set(const request& r, held_set& set, std::string* error);

// The set in force in the window's one table (res_table), as the window built it.
held_set set_in_force();

// Builds the pair table of the held set for a connection, unless it is built already.
void use_pair_table(held_set& set, bool series);
