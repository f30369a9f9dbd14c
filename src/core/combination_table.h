// Combination engine: a preferred-value set and the table of every two-resistor combination of it
// for one connection, sorted ascending by combined resistance. Whoever holds a set owns its table;
// the program's functions (res_...) act on the window's one table.
#pragma once

#include "exact_value.h"
#include "parts_file.h"
#include "preferred_values.h"

#include <cstdint>
#include <vector>

// The empty position's member value in a parallel table: an open position.
const int PARALLEL_EMPTY_POSITION = 9999999;
const std::int32_t PARALLEL_EMPTY_POSITION_TENTHS = PARALLEL_EMPTY_POSITION * 10;

// The code of the set of parts on hand, a code no E-series uses.
const int SERIES_PARTS = 1;
// A set and its table. It holds the largest set's table in place (about 3.7 MB): keep one in
// static storage or on the heap.
class combination_table {
public:
    // E192 over five decades with the empty position, and all its pairs.
    static const int SET_CAPACITY = 961;
    static const int TABLE_CAPACITY = SET_CAPACITY * (SET_CAPACITY + 1) / 2;

    // As res_hold_parts, res_create_set, res_create_current_combos, res_current_mode and res_sort.
    int hold_parts(const std::int32_t* tenths, int count);
    int create_set(int code);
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
    std::int32_t set_tenths(int index) const;
    std::vector<std::int32_t> members() const;

private:
    exact_value combined_value(int larger, int smaller) const;
    exact_value combined_value(std::uint64_t combination) const;
    std::uint64_t combined_key(int larger, int smaller) const;
    std::uint64_t make_combination(int larger, int smaller) const;
    bool value_greater(std::uint64_t a, std::uint64_t b) const;
    bool greater(std::uint64_t a, std::uint64_t b) const;
    void sift_down(int p, int heap_size, std::uint64_t held);

    // Members are held in tenths of an ohm as the set is built (every preferred value has three
    // significant digits at most, so from 10 ohms up each is a whole number of tenths), and in
    // milliohms as the table computes with them.
    std::int32_t set_tenths_[SET_CAPACITY];
    int set_size_ = 0;
    std::uint64_t table_[TABLE_CAPACITY];
    int table_size_ = 0;
    int mode_ = 1;
    // The members of each set entry, as the table in force was built from them.
    milliohms table_milliohms_[SET_CAPACITY];
    std::int32_t parts_tenths_[PARTS_MAX];
    int parts_count_ = 0;
};

// Holds the values of the parts on hand (ascending, distinct, in tenths of an ohm, 1 to
// PARTS_MAX of them) as the set that SERIES_PARTS builds. Returns 0, or -1 with nothing
// changed.
int res_hold_parts(const std::int32_t* tenths, int count);

// Builds the preferred-value set for a series code, or the parts held for SERIES_PARTS. Returns 0, or -1 for
// a code it does not serve, with nothing changed.
int res_create_set(int code);

// Builds and sorts the combination table of the set in force; mode 1 is series, any other
// value parallel. Returns the number of combinations.
int res_create_current_combos(int mode);

// The connection the table in force was built for: 1 series, 0 parallel.
int res_current_mode();

// Heap sort of the table, ascending by exact combined value; the order of equal values is part of
// the program's output.
void res_sort();

int res_current_set_count();
// The members of a combination in whole ohms, the tenth dropped: exact for whole members only.
int res_get_r1(int index);
int res_get_r2(int index);
// The members of a combination exactly, in tenths of an ohm.
std::int32_t res_get_r1_tenths(int index);
std::int32_t res_get_r2_tenths(int index);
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

// The set in force, in tenths of an ohm: entry 0 is the empty position, as the table in force was
// built with it (0 after res_create_set); the members follow, ascending.
int res_set_size();
std::int32_t res_set_tenths(int index);

// The real members of the set in force, the empty position left out: ascending, in tenths of an
// ohm. The three-resistor search and the divider take the set this way.
std::vector<std::int32_t> res_set_members();
