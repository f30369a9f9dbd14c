#include "combination_table.h"

#include <cstdint>
#include <cstring>

namespace {

const int DECADES = 5;
// The first decade runs from 10 ohms: its multiplier in tenths of an ohm for values in hundredths.
const std::int32_t FIRST_MULTIPLIER = 1;

// The largest set, E192 over five decades with the empty position, and all its pairs.
const int SET_CAPACITY = 961;
const int TABLE_CAPACITY = SET_CAPACITY * (SET_CAPACITY + 1) / 2;

// One combination: its combined value and the set entries its two members come from. The sort
// spends its time moving combinations and waiting for memory; with 16-bit entry numbers (the set
// holds at most SET_CAPACITY values) a combination takes 8 bytes instead of 12, and the members
// are looked up in table_tenths when the table is read.
struct combination {
    float current;
    std::uint16_t r1_entry;
    std::uint16_t r2_entry;
};
static_assert(SET_CAPACITY <= UINT16_MAX + 1, "a set entry number must fit a combination");

// Members are held in tenths of an ohm: every preferred value has three significant digits at
// most, so from 10 ohms up each is a whole number of tenths, and none is ever rounded.
std::int32_t set_tenths[SET_CAPACITY];
int table_current_size;
combination table[TABLE_CAPACITY];
int current_set_size;
int current_mode = 1;
// The members of each set entry, as the table in force was built from them.
std::int32_t table_tenths[SET_CAPACITY];
static_assert(PARTS_MAX + 1 <= SET_CAPACITY, "the parts on hand must fit a set");
std::int32_t parts_tenths[PARTS_MAX];
int parts_count;

// The combined value from the exact members, in double precision, rounded to single once. Whole
// members give the same floats as whole-ohm arithmetic did: their doubles are exact.
float combined_value(double r1, double r2, bool series) {
    if (series)
        return static_cast<float>(r1 + r2);
    if (r2 >= PARALLEL_EMPTY_POSITION)
        return static_cast<float>(r1);
    return static_cast<float>(r1 * r2 / (r1 + r2));
}

} // namespace

int res_hold_parts(const std::int32_t* tenths, int count) {
    if (count < 1 || count > static_cast<int>(PARTS_MAX))
        return -1;
    for (int i = 0; i < count; i++)
        if (tenths[i] <= 0 || (i > 0 && tenths[i] <= tenths[i - 1]))
            return -1;
    std::memcpy(parts_tenths, tenths, count * sizeof tenths[0]);
    parts_count = count;
    return 0;
}

int res_create_set(int code) {
    if (code == SERIES_PARTS) {
        if (parts_count == 0)
            return -1;
        set_tenths[0] = 0;
        std::memcpy(set_tenths + 1, parts_tenths, parts_count * sizeof parts_tenths[0]);
        table_current_size = parts_count + 1;
        return 0;
    }
    const preferred_decade base = decade_of_series(code);
    if (base.count == 0 || 1 + DECADES * base.count > SET_CAPACITY)
        return -1;
    set_tenths[0] = 0;
    int next = 1;
    std::int32_t multiplier = FIRST_MULTIPLIER;
    for (int decade = 0; decade < DECADES; decade++) {
        for (int i = 0; i < base.count; i++)
            set_tenths[next++] = hundredths(base.values[i]) * multiplier;
        multiplier *= 10;
    }
    table_current_size = next;
    return 0;
}

int res_create_current_combos(int mode) {
    const bool series = mode == 1;
    current_mode = series ? 1 : 0;
    set_tenths[0] = series ? 0 : PARALLEL_EMPTY_POSITION_TENTHS;
    const int n = table_current_size;
    double ohms[SET_CAPACITY];
    for (int i = 0; i < n; i++) {
        table_tenths[i] = set_tenths[i];
        ohms[i] = set_tenths[i] / 10.0;
    }
    int count = 0;
    for (int j = 0; j < n; j++) {
        const double r2 = ohms[j];
        for (int k = j; k < n; k++)
            table[count++] = {combined_value(ohms[k], r2, series), static_cast<std::uint16_t>(k),
                              static_cast<std::uint16_t>(j)};
    }
    current_set_size = count;
    res_sort();
    return count;
}

int res_current_mode() { return current_mode; }

namespace {

// The sort compares combined values through their bit patterns read as unsigned integers. Combined
// values are never negative (nor not-a-number), and such floats order exactly as their bit
// patterns do; an integer comparison shortens the chain of dependent steps that each level of the
// heap waits on.
std::uint32_t sort_key(const combination& c) {
    std::uint32_t key;
    std::memcpy(&key, &c.current, sizeof key);
    return key;
}

// Puts held into the heap below p, whose two subtrees are heaps. The classic sift-down walks down
// the path of larger children (the left one of two equal children) and stops at the first child
// that is not greater than held. That path does not depend on held and its values never increase,
// so the same place is found by moving the whole path up by one level and then walking back up
// from its end, moving entries down again, while the entry moved into the parent is not greater
// than held. held mostly comes from the bottom of the heap and belongs near it, so the walk back is
// short; the walk down compares children only, without a branch that depends on held. The table
// comes out entry for entry as the classic steps leave it.
void sift_down(int p, int heap_size, combination held) {
    const std::uint32_t held_key = sort_key(held);
    int hole = p;
    int right;
    while ((right = 2 * hole + 2) < heap_size) {
        const int larger = right - 1 + (sort_key(table[right]) > sort_key(table[right - 1]));
        table[hole] = table[larger];
        hole = larger;
    }
    if (right - 1 < heap_size) { // a left child without a right one
        table[hole] = table[right - 1];
        hole = right - 1;
    }
    while (hole > p) {
        const int parent = (hole - 1) / 2;
        if (sort_key(table[parent]) > held_key)
            break;
        table[hole] = table[parent];
        hole = parent;
    }
    table[hole] = held;
}

} // namespace

// A heap sort whose every step is fixed, so that combinations of equal value always end in the
// same order: of two equal children the left one is taken, and a child equal to the entry being
// placed stays below it.
void res_sort() {
    const int n = current_set_size;
    if (n < 2)
        return;
    for (int i = n / 2; i > 0;) {
        i--;
        sift_down(i, n, table[i]);
    }
    for (int heap_size = n - 1; heap_size > 0; heap_size--) {
        const combination held = table[heap_size];
        table[heap_size] = table[0];
        sift_down(0, heap_size, held);
    }
}

int res_current_set_count() { return current_set_size; }
int res_get_r1(int index) { return table_tenths[table[index].r1_entry] / 10; }
int res_get_r2(int index) { return table_tenths[table[index].r2_entry] / 10; }
std::int32_t res_get_r1_tenths(int index) { return table_tenths[table[index].r1_entry]; }
std::int32_t res_get_r2_tenths(int index) { return table_tenths[table[index].r2_entry]; }
float res_get_current(int index) { return table[index].current; }

int res_set_size() { return table_current_size; }
std::int32_t res_set_tenths(int index) { return set_tenths[index]; }

std::vector<std::int32_t> res_set_members() {
    std::vector<std::int32_t> members;
    for (int i = 1; i < res_set_size(); i++)
        members.push_back(res_set_tenths(i));
    return members;
}
