#include "combination_table.h"

#include <cstdint>

namespace {

// The widest span the sets cover: from 0.1 ohm to 10M.
const int LOWEST_POWER = -1;
const int HIGHEST_POWER = 7;

const int SET_CAPACITY = combination_table::SET_CAPACITY;

// One combination in 8 bytes: the order key of its value (exact_value.h) above the set entries of
// its two members. The sort spends its time moving combinations and waiting for memory; the key
// decides almost every comparison alone, and only keys that tie inexactly look at the members.
typedef std::uint64_t combination;
const int ENTRY_BITS = 11;
const std::uint64_t ENTRY_MASK = (1u << ENTRY_BITS) - 1;
const int KEY_SHIFT = 2 * ENTRY_BITS;
const std::uint64_t KEY_MAX = (std::uint64_t{1} << (64 - KEY_SHIFT)) - 1; // odd: ties compared exactly
static_assert(SET_CAPACITY <= 1 << ENTRY_BITS, "a set entry number must fit a combination");

std::uint64_t key_of(combination c) { return c >> KEY_SHIFT; }
int r1_entry(combination c) { return static_cast<int>(c >> ENTRY_BITS & ENTRY_MASK); }
int r2_entry(combination c) { return static_cast<int>(c & ENTRY_MASK); }

static_assert(PARTS_MAX + 1 <= SET_CAPACITY, "the parts on hand must fit a set");

// The largest power of ten, 100 at most, that divides both members: their parallel value over it
// keeps its products small.
std::uint64_t common_scale(std::uint64_t r1, std::uint64_t r2) {
    if (r1 % 100 == 0 && r2 % 100 == 0)
        return 100;
    return r1 % 10 == 0 && r2 % 10 == 0 ? 10 : 1;
}

} // namespace

// The combined value of two set entries, larger >= smaller. In a parallel table entry 0 is an
// open position: with a member it leaves that member, with itself it stands for its own value.
exact_value combination_table::combined_value(int larger, int smaller) const {
    const std::uint64_t r1 = static_cast<std::uint64_t>(table_members_[larger]);
    const std::uint64_t r2 = static_cast<std::uint64_t>(table_members_[smaller]);
    if (mode_ == 1)
        return {wide_uint(r1 + r2), wide_uint(1)};
    if (smaller == 0)
        return {wide_uint(r1), wide_uint(1)};
    // Over the members' common power of ten (a tenth of an ohm for every E-series member from 0.1
    // ohm) the fraction of most pairs fits 64 bits, so that the digits that reports derive from it
    // stay in machine arithmetic.
    const std::uint64_t scale = common_scale(r1, r2);
    const std::uint64_t s1 = r1 / scale, s2 = r2 / scale;
    if (s1 > UINT64_MAX / 2 / s2 / scale)
        return in_parallel(exact_member(table_members_[larger]), exact_member(table_members_[smaller]));
    return {wide_uint(s1 * s2 * scale), wide_uint(s1 + s2)};
}

exact_value combination_table::combined_value(std::uint64_t c) const {
    return combined_value(r1_entry(c), r2_entry(c));
}

// Most pairs' value fits 64-bit arithmetic: their key is computed without wide products.
std::uint64_t combination_table::combined_key(int larger, int smaller) const {
    const std::uint64_t r1 = static_cast<std::uint64_t>(table_members_[larger]);
    const std::uint64_t r2 = static_cast<std::uint64_t>(table_members_[smaller]);
    std::uint64_t key;
    if (mode_ == 1)
        key = order_key_of(r1 + r2, 1);
    else if (smaller == 0)
        key = order_key_of(r1, 1);
    else if (r2 == 0 || r1 <= UINT64_MAX / r2)
        key = order_key_of(r1 * r2, r1 + r2);
    else
        key = ::order_key(combined_value(larger, smaller));
    return key < KEY_MAX ? key : KEY_MAX;
}

std::uint64_t combination_table::make_combination(int larger, int smaller) const {
    return combined_key(larger, smaller) << KEY_SHIFT | static_cast<std::uint64_t>(larger) << ENTRY_BITS |
           static_cast<std::uint64_t>(smaller);
}

// Members stay below 2^34 milliohms, the open position among them: a combined value is a fraction
// whose numerator fits 68 bits and denominator 35, and two such compare crosswise in 128 bits.
static_assert(PARALLEL_EMPTY_POSITION_MILLIOHMS < std::int64_t{1} << 34, "members must stay below 2^34");

void combination_table::fraction_of(std::uint64_t c, unsigned __int128& numerator,
                                    std::uint64_t& denominator) const {
    const std::uint64_t r1 = static_cast<std::uint64_t>(table_members_[r1_entry(c)]);
    const std::uint64_t r2 = static_cast<std::uint64_t>(table_members_[r2_entry(c)]);
    if (mode_ == 1) {
        numerator = r1 + r2;
        denominator = 1;
    } else if (r2_entry(c) == 0) {
        numerator = r1;
        denominator = 1;
    } else {
        numerator = static_cast<unsigned __int128>(r1) * r2;
        denominator = r1 + r2;
    }
}

bool combination_table::value_greater(std::uint64_t a, std::uint64_t b) const {
    unsigned __int128 numerator_a, numerator_b;
    std::uint64_t denominator_a, denominator_b;
    fraction_of(a, numerator_a, denominator_a);
    fraction_of(b, numerator_b, denominator_b);
    return numerator_a * denominator_b > numerator_b * denominator_a;
}

// Whether a's value is above b's: the keys decide unless they tie inexactly, which is rare.
inline bool combination_table::greater(std::uint64_t a, std::uint64_t b) const {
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
void combination_table::sift_down(int p, int heap_size, std::uint64_t held) {
    // The table's address held where the loops keep it: a rare exact comparison calls out of them.
    combination* const table = table_.data();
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

int combination_table::hold_parts(const milliohms* members, int count) {
    if (count < 1 || count > static_cast<int>(PARTS_MAX))
        return -1;
    for (int i = 0; i < count; i++)
        if (members[i] <= 0 || members[i] >= PARALLEL_EMPTY_POSITION_MILLIOHMS ||
            (i > 0 && members[i] <= members[i - 1]))
            return -1;
    parts_.assign(members, members + count);
    return 0;
}

int combination_table::create_set(int code, value_span span) {
    if (code == PARTS_SET_CODE) {
        if (parts_.empty())
            return -1;
        set_.assign(1, 0);
        set_.insert(set_.end(), parts_.begin(), parts_.end());
        members_ = parts_;
        return 0;
    }
    const preferred_decade base = decade_of_eseries(code);
    const int decades = span.upper_power - span.lower_power;
    if (base.count == 0 || span.lower_power < LOWEST_POWER || span.upper_power > HIGHEST_POWER ||
        decades < 1 || 1 + decades * base.count > SET_CAPACITY)
        return -1;
    set_.assign(1, 0);
    milliohms multiplier = 1; // 10^(power + 1) milliohms a hundredth, from the 0.1 ohm decade's 1
    for (int power = LOWEST_POWER; power < span.lower_power; power++)
        multiplier *= 10;
    for (int power = span.lower_power; power < span.upper_power; power++) {
        for (int i = 0; i < base.count; i++)
            set_.push_back(hundredths(base.values[i]) * multiplier);
        multiplier *= 10;
    }
    members_.assign(set_.begin() + 1, set_.end());
    return 0;
}

int combination_table::create_combos(int mode) {
    const bool series = mode == 1;
    mode_ = series ? 1 : 0;
    set_[0] = series ? 0 : PARALLEL_EMPTY_POSITION_MILLIOHMS;
    table_members_ = set_;
    const int n = static_cast<int>(set_.size());
    table_.resize(static_cast<std::size_t>(n) * (n + 1) / 2);
    int count = 0;
    for (int j = 0; j < n; j++)
        for (int k = j; k < n; k++)
            table_[count++] = make_combination(k, j);
    sort();
    return count;
}

int combination_table::mode() const { return mode_; }

// A heap sort whose every step is fixed, so that combinations of equal value always end in the
// same order: of two equal children the left one is taken, and a child equal to the entry being
// placed stays below it.
void combination_table::sort() {
    const int n = static_cast<int>(table_.size());
    if (n < 2)
        return;
    for (int i = n / 2; i > 0;) {
        i--;
        sift_down(i, n, table_[i]);
    }
    for (int heap_size = n - 1; heap_size > 0; heap_size--) {
        const combination held = table_[heap_size];
        table_[heap_size] = table_[0];
        sift_down(0, heap_size, held);
    }
}

int combination_table::size() const { return static_cast<int>(table_.size()); }
milliohms combination_table::r1_milliohms(int index) const { return table_members_[r1_entry(table_[index])]; }
milliohms combination_table::r2_milliohms(int index) const { return table_members_[r2_entry(table_[index])]; }
exact_value combination_table::value(int index) const { return combined_value(table_[index]); }
int combination_table::r1_entry_of(int index) const { return r1_entry(table_[index]); }
int combination_table::r2_entry_of(int index) const { return r2_entry(table_[index]); }
std::uint64_t combination_table::order_key(int index) const {
    const std::uint64_t key = key_of(table_[index]);
    return key == KEY_MAX ? UINT64_MAX : key;
}
int combination_table::set_size() const { return static_cast<int>(set_.size()); }
milliohms combination_table::set_milliohms(int index) const { return set_[index]; }

const std::vector<milliohms>& combination_table::members() const { return members_; }

std::shared_ptr<combination_table> res_table() {
    static const std::shared_ptr<combination_table> table = std::make_shared<combination_table>();
    return table;
}

namespace {

combination_table& window_instance() { return *res_table(); }

} // namespace

int res_hold_parts(const milliohms* members, int count) {
    return window_instance().hold_parts(members, count);
}
int res_create_set(int code, value_span span) { return window_instance().create_set(code, span); }
int res_create_current_combos(int mode) { return window_instance().create_combos(mode); }
int res_current_mode() { return window_instance().mode(); }
void res_sort() { window_instance().sort(); }
int res_current_set_count() { return window_instance().size(); }
int res_get_r1(int index) {
    return static_cast<int>(window_instance().r1_milliohms(index) / MILLIOHMS_PER_OHM);
}
int res_get_r2(int index) {
    return static_cast<int>(window_instance().r2_milliohms(index) / MILLIOHMS_PER_OHM);
}
milliohms res_get_r1_milliohms(int index) { return window_instance().r1_milliohms(index); }
milliohms res_get_r2_milliohms(int index) { return window_instance().r2_milliohms(index); }
exact_value res_get_value(int index) { return window_instance().value(index); }
int res_get_r1_entry(int index) { return window_instance().r1_entry_of(index); }
int res_get_r2_entry(int index) { return window_instance().r2_entry_of(index); }
std::uint64_t res_get_order_key(int index) { return window_instance().order_key(index); }
double res_get_current(int index) { return nearest_ohms(window_instance().value(index)); }
int res_set_size() { return window_instance().set_size(); }
milliohms res_set_milliohms(int index) { return window_instance().set_milliohms(index); }
std::vector<milliohms> res_set_members() { return window_instance().members(); }
