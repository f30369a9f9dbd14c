#include "idle_parts.h"

#include <cmath>
#include <initializer_list>

// The network is taken as a tree of groups, a group of the same connection as its parent merged into
// it (R1+R2+(R3|R4) is one chain of three parts), and each node other than the whole is taken out
// in turn. A value estimated in doubles far enough outside the window settles most of them; only
// those within a hair of it are decided exactly.

namespace {

const int NODES_MAX = 8;

struct node {
    bool leaf;
    bool series; // a group's connection
    int member;  // a leaf's member
    int children[4];
    int child_count;
};

class tree {
public:
    explicit tree(const network_shape& shape) {
        const int last = members_of(shape) - 2;
        const int tail = group(shape.pair_series, leaf(last), leaf(last + 1));
        switch (shape.first) {
        case first_part::member:
            root = group(shape.outer_series, leaf(0), tail);
            break;
        case first_part::pair:
            root = group(shape.outer_series, group(shape.first_series, leaf(0), leaf(1)), tail);
            break;
        default:
            root = group(shape.outer_series, leaf(0), group(!shape.outer_series, leaf(1), tail));
            break;
        }
    }

    node nodes[NODES_MAX];
    int count = 0;
    int root = 0;

private:
    int leaf(int member) {
        nodes[count] = {true, false, member, {}, 0};
        return count++;
    }

    // A child of the same connection gives the group its own children.
    int group(bool series, int a, int b) {
        node joined = {false, series, 0, {}, 0};
        for (int child : {a, b}) {
            const node& n = nodes[child];
            if (!n.leaf && n.series == series)
                for (int c = 0; c < n.child_count; c++)
                    joined.children[joined.child_count++] = n.children[c];
            else
                joined.children[joined.child_count++] = child;
        }
        nodes[count] = joined;
        return count++;
    }
};

// The value of node x with node `removed` taken out; `some` is false when nothing of x is left.
template <class Value, class Member, class Join>
Value value_without(const tree& t, int x, int removed, bool& some, Member member, Join join_values) {
    const node& n = t.nodes[x];
    some = x != removed;
    if (!some)
        return Value{};
    if (n.leaf)
        return member(n.member);
    Value value{};
    bool any = false;
    for (int c = 0; c < n.child_count; c++) {
        bool child_left = false;
        const Value child = value_without<Value>(t, n.children[c], removed, child_left, member, join_values);
        if (!child_left)
            continue;
        value = any ? join_values(n.series, value, child) : child;
        any = true;
    }
    some = any;
    return value;
}

// A double estimate from milliohms through at most three joins is off by far less than this.
double margin(double value) { return 1e-9 * std::fabs(value) + 1e-6; }

} // namespace

bool has_idle_part(const network_shape& shape, const milliohms* r, const exact_window& window) {
    if (window.admits_nothing)
        return false;
    const tree t(shape);
    const double low = static_cast<double>(window.low_key >> 1) / (1 << ORDER_KEY_FRACTION_BITS);
    const double high = static_cast<double>((window.high_key >> 1) + 1) / (1 << ORDER_KEY_FRACTION_BITS);
    // The parts: every node under the whole, not the groups merged into their parents.
    int parts[NODES_MAX];
    int part_count = 0;
    for (int at = -1, x = t.root; x >= 0; x = at < part_count - 1 ? parts[++at] : -1) {
        const node& n = t.nodes[x];
        for (int c = 0; c < (n.leaf ? 0 : n.child_count); c++)
            parts[part_count++] = n.children[c];
    }
    for (int p = 0; p < part_count; p++) {
        const int x = parts[p];
        bool some = false;
        const double estimate = value_without<double>(
            t, t.root, x, some, [&](int m) { return static_cast<double>(r[m]); },
            [](bool series, double a, double b) { return join(series, a, b); });
        if (!window.unbounded && (estimate + margin(estimate) < low || estimate - margin(estimate) > high))
            continue;
        const exact_value value = value_without<exact_value>(
            t, t.root, x, some, [&](int m) { return exact_member(r[m]); },
            [](bool series, const exact_value& a, const exact_value& b) { return join(series, a, b); });
        if (within_window(value, window))
            return true;
    }
    return false;
}

bool has_idle_member(milliohms r1, milliohms r2, const exact_window& window) {
    return within_window(exact_member(r1), window) || within_window(exact_member(r2), window);
}
