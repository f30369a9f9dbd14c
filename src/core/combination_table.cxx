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

// One combination in 8 bytes: the order key of its value (exact_value.h) above the set entries of
// its two members. The sort spends its time moving combinations and waiting for memory; the key
// decides almost every comparison alone, and only keys that tie inexactly look at the members.
typedef std::uint64_t combination;
const int ENTRY_BITS = 10;
const std::uint64_t ENTRY_MASK = (1u << ENTRY_BITS) - 1;
const int KEY_SHIFT = 2 * ENTRY_BITS;
const std::uint64_t KEY_MAX = (std::uint64_t{1} << (64 - KEY_SHIFT)) - 1; // odd: ties compared exactly
static_assert(SET_CAPACITY <= 1 << ENTRY_BITS, "a set entry number must fit a combination");

std::uint64_t key_of(combination c) { return c >> KEY_SHIFT; }
int r1_entry(combination c) { return static_cast<int>(c >> ENTRY_BITS & ENTRY_MASK); }
int r2_entry(combination c) { return static_cast<int>(c & ENTRY_MASK); }

// Members are held in tenths of an ohm as the set is built (every preferred value has three
// significant digits at most, so from 10 ohms up each is a whole number of tenths), and in
// milliohms as the table computes with them.
std::int32_t set_tenths[SET_CAPACITY];
int table_current_size;
combination table[TABLE_CAPACITY];
int current_set_size;
int current_mode = 1;
// The members of each set entry, as the table in force was built from them.
milliohms table_milliohms[SET_CAPACITY];
static_assert(PARTS_MAX + 1 <= SET_CAPACITY, "the parts on hand must fit a set");
std::int32_t parts_tenths[PARTS_MAX];
int parts_count;

// The combined value of two set entries, larger >= smaller. In a parallel table entry 0 is an
// open position: with a member it leaves that member, with itself it stands for its own value.
exact_value combined_value(int larger, int smaller) {
    const std::uint64_t r1 = static_cast<std::uint64_t>(table_milliohms[larger]);
    const std::uint64_t r2 = static_cast<std::uint64_t>(table_milliohms[smaller]);
    if (current_mode == 1)
        return {wide_uint(r1 + r2), wide_uint(1)};
    if (smaller == 0)
        return {wide_uint(r1), wide_uint(1)};
    // Members are whole tenths of an ohm: over tenths, the fraction of any two members fits 64 bits,
    // so that the digits that reports derive from it stay in machine arithmetic.
    const std::uint64_t t1 = r1 / MILLIOHMS_PER_TENTH;
    const std::uint64_t t2 = r2 / MILLIOHMS_PER_TENTH;
    const int TENTHS_BITS = 28; // 26 Mohm: two such members and the 100 fit 63 bits
    if ((t1 | t2) >> TENTHS_BITS)
        return in_parallel(exact_member(table_milliohms[larger]), exact_member(table_milliohms[smaller]));
    return {wide_uint(t1 * t2 * MILLIOHMS_PER_TENTH), wide_uint(t1 + t2)};
}

exact_value combined_value(combination c) { return combined_value(r1_entry(c), r2_entry(c)); }

// Most pairs' value fits 64-bit arithmetic: their key is computed without wide products.
std::uint64_t combined_key(int larger, int smaller) {
    const std::uint64_t r1 = static_cast<std::uint64_t>(table_milliohms[larger]);
    const std::uint64_t r2 = static_cast<std::uint64_t>(table_milliohms[smaller]);
    std::uint64_t key;
    if (current_mode == 1)
        key = order_key_of(r1 + r2, 1);
    else if (smaller == 0)
        key = order_key_of(r1, 1);
    else if (r2 == 0 || r1 <= UINT64_MAX / r2)
        key = order_key_of(r1 * r2, r1 + r2);
    else
        key = order_key(combined_value(larger, smaller));
    return key < KEY_MAX ? key : KEY_MAX;
}

combination make_combination(int larger, int smaller) {
    return combined_key(larger, smaller) << KEY_SHIFT | static_cast<std::uint64_t>(larger) << ENTRY_BITS |
           static_cast<std::uint64_t>(smaller);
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
    for (int i = 0; i < n; i++)
        table_milliohms[i] = set_tenths[i] * MILLIOHMS_PER_TENTH;
    int count = 0;
    for (int j = 0; j < n; j++)
        for (int k = j; k < n; k++)
            table[count++] = make_combination(k, j);
    current_set_size = count;
    res_sort();
    return count;
}

int res_current_mode() { return current_mode; }

namespace {

bool value_greater(combination a, combination b) { return compare(combined_value(a), combined_value(b)) > 0; }

// Whether a's value is above b's: the keys decide unless they tie inexactly, which is rare.
inline bool greater(combination a, combination b) {
    return key_of(a) > key_of(b) || (key_of(a) == key_of(b) && (key_of(a) & 1) && value_greater(a, b));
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
    int hole = p;
    int right;
    while ((right = 2 * hole + 2) < heap_size) {
        const int larger = right - 1 + greater(table[right], table[right - 1]);
        table[hole] = table[larger];
        hole = larger;
    }
    if (right - 1 < heap_size) { // a left child without a right one
        table[hole] = table[right - 1];
        hole = right - 1;
    }
    while (hole > p) {
        const int parent = (hole - 1) / 2;
        if (greater(table[parent], held))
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
int res_get_r1(int index) {
    return static_cast<int>(table_milliohms[r1_entry(table[index])] / MILLIOHMS_PER_OHM);
}
int res_get_r2(int index) {
    return static_cast<int>(table_milliohms[r2_entry(table[index])] / MILLIOHMS_PER_OHM);
}
std::int32_t res_get_r1_tenths(int index) {
    return static_cast<std::int32_t>(table_milliohms[r1_entry(table[index])] / MILLIOHMS_PER_TENTH);
}
std::int32_t res_get_r2_tenths(int index) {
    return static_cast<std::int32_t>(table_milliohms[r2_entry(table[index])] / MILLIOHMS_PER_TENTH);
}
milliohms res_get_r1_milliohms(int index) { return table_milliohms[r1_entry(table[index])]; }
milliohms res_get_r2_milliohms(int index) { return table_milliohms[r2_entry(table[index])]; }
exact_value res_get_value(int index) { return combined_value(table[index]); }
int res_get_r1_entry(int index) { return r1_entry(table[index]); }
int res_get_r2_entry(int index) { return r2_entry(table[index]); }
std::uint64_t res_get_order_key(int index) {
    const std::uint64_t key = key_of(table[index]);
    return key == KEY_MAX ? UINT64_MAX : key;
}
double res_get_current(int index) { return nearest_ohms(res_get_value(index)); }

int res_set_size() { return table_current_size; }
std::int32_t res_set_tenths(int index) { return set_tenths[index]; }

std::vector<std::int32_t> res_set_members() {
    std::vector<std::int32_t> members;
    for (int i = 1; i < res_set_size(); i++)
        members.push_back(res_set_tenths(i));
    return members;
}
