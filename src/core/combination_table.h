// Combination engine: a preferred-value set and the table of every two-resistor combination of it
// for one connection, sorted ascending by combined resistance. Whoever holds a set owns its table;
// the program's functions (res_...) act on the window's one table.
#pragma once

#include "exact_value.h"
#include "parts_file.h"
#include "preferred_values.h"

#include <cstdint>
#include <memory>
#include <vector>

// The empty position's member value in a parallel table: an open position.
const int PARALLEL_EMPTY_POSITION = 9999999;
const milliohms PARALLEL_EMPTY_POSITION_MILLIOHMS = milliohms{PARALLEL_EMPTY_POSITION} * MILLIOHMS_PER_OHM;

// The code of the set of parts on hand, a code no E-series uses.
const int PARTS_SET_CODE = 1;
// A set and its table. The largest table, E192 from 0.1 ohm to 10M, takes about 9.5 MB: it is held
// on the heap, as large as the set in force needs.
class combination_table {
public:
    // E192 over the widest span, eight decades, with the empty position, and all its pairs.
    static const int SET_CAPACITY = 1537;
    static const int TABLE_CAPACITY = SET_CAPACITY * (SET_CAPACITY + 1) / 2;

    // As res_hold_parts, res_create_set, res_create_current_combos, res_current_mode and res_sort.
    int hold_parts(const milliohms* members, int count);
    int create_set(int code, value_span span = DEFAULT_SPAN);
    int create_combos(int mode);
    int mode() const;
    void sort();

    // The table's combinations, and the set it was built from, as the res_get_ and res_set_
    // functions give them.
    int size() const;
    milliohms r1_milliohms(int index) const;
    milliohms r2_milliohms(int index) const;
    exact_value value(int index) const;
    int r1_entry_of(int index) const;
    int r2_entry_of(int index) const;
    std::uint64_t order_key(int index) const;
    int set_size() const;
    milliohms set_milliohms(int index) const;
    const std::vector<milliohms>& members() const;

private:
    exact_value combined_value(int larger, int smaller) const;
    exact_value combined_value(std::uint64_t combination) const;
    std::uint64_t combined_key(int larger, int smaller) const;
    std::uint64_t make_combination(int larger, int smaller) const;
    void fraction_of(std::uint64_t combination, unsigned __int128& numerator,
                     std::uint64_t& denominator) const;
    bool value_greater(std::uint64_t a, std::uint64_t b) const;
    bool greater(std::uint64_t a, std::uint64_t b) const;
    void sift_down(int p, int heap_size, std::uint64_t held);

    // The set in force, entry 0 the empty position.
    std::vector<milliohms> set_ = {0};
    // The same without the empty position, as members() gives it: read on every run, so kept.
    std::vector<milliohms> members_;
    std::vector<std::uint64_t> table_;
    int mode_ = 1;
    // The members of each set entry, as the table in force was built from them.
    std::vector<milliohms> table_members_;
    std::vector<milliohms> parts_;
};

// The window's one table, on which the res_ functions below act; shared with a run that takes the
// set in force.
std::shared_ptr<combination_table> res_table();

// Holds the values of the parts on hand (ascending, distinct, in milliohms, 1 to PARTS_MAX of
// them) as the set that PARTS_SET_CODE builds. Returns 0, or -1 with nothing changed.
int res_hold_parts(const milliohms* members, int count);

// Builds the preferred-value set for a series code over a span of decades, or the parts held for
// PARTS_SET_CODE. Returns 0, or -1 for a code or a span it does not serve, with nothing changed.
int res_create_set(int code, value_span span = DEFAULT_SPAN);

// Builds and sorts the combination table of the set in force; mode 1 is series, any other
// value parallel. Returns the number of combinations.
int res_create_current_combos(int mode);

// The connection the table in force was built for: 1 series, 0 parallel.
int res_current_mode();

// Heap sort of the table, ascending by exact combined value; the order of equal values is part of
// the program's output.
void res_sort();

int res_current_set_count();
// The members of a combination in whole ohms, any fraction dropped: exact for whole members only.
int res_get_r1(int index);
int res_get_r2(int index);
// The members in milliohms, and the combined value exactly; in a parallel table the empty
// position is an open one, and a member with it is that member alone.
milliohms res_get_r1_milliohms(int index);
milliohms res_get_r2_milliohms(int index);
exact_value res_get_value(int index);
// The set entries of the members: entry 0 is the empty position.
int res_get_r1_entry(int index);
int res_get_r2_entry(int index);
// The order key of the combined value (exact_value.h): ascending over the table.
std::uint64_t res_get_order_key(int index);
// The combined value as the double nearest it.
double res_get_current(int index);

// The set in force, in milliohms: entry 0 is the empty position, as the table in force was built
// with it (0 after res_create_set); the members follow, ascending.
int res_set_size();
milliohms res_set_milliohms(int index);

// The real members of the set in force, the empty position left out: ascending, in milliohms. The
// networks' searches and the divider take the set this way.
std::vector<milliohms> res_set_members();
