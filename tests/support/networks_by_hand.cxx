/*
 * Reads a form by recursive descent into a flat list of nodes, then values it by walking down from
 * the root with one node left out at will. The constructor parses once and fixes the root; later
 * queries only read the nodes. The search for idle parts is thus one valuation for each node but
 * the root.
 */
#include "networks_by_hand.h"

#include <algorithm>

drawn_network::drawn_network(const std::string& form) {
    std::size_t at = 0;
    root = parse_chain(form, at);
}

int drawn_network::parse_term(const std::string& text, std::size_t& at) {
    if (text[at] == '(') {
        at++;
        const int inner = parse_chain(text, at);
        at++; // ')'
        return inner;
    }
    at++; // 'R'
    node leaf;
    // R1 becomes index 0; the highest index plus one gives the member count, so a repeated member
    // counts once.
    leaf.member = text[at++] - '1';
    member_count = std::max(member_count, leaf.member + 1);
    nodes.push_back(leaf);
    return static_cast<int>(nodes.size()) - 1;
}

// Children are stored before their group: R1+(R2|R3) gives leaves 0, 1 and 2, the parallel group 3
// and the root 4. One flag serves the whole level, so + and | may mix only through parentheses.
int drawn_network::parse_chain(const std::string& text, std::size_t& at) {
    node group;
    group.children.push_back(parse_term(text, at));
    while (at < text.size() && (text[at] == '+' || text[at] == '|')) {
        group.series = text[at++] == '+';
        group.children.push_back(parse_term(text, at));
    }
    // A lone term gets no group, so (R1) adds no extra part to take out.
    if (group.children.size() == 1)
        return group.children[0];
    nodes.push_back(group);
    return static_cast<int>(nodes.size()) - 1;
}

// Leaving out R2 in R1+(R2|R3) yields R1+R3. A group with no child left counts as gone too, and
// removed = -1 leaves out nothing.
drawn_network::left drawn_network::value_without(int x, int removed, const milliohms* r) const {
    if (x == removed)
        return {false, {}};
    const node& n = nodes[x];
    if (n.member >= 0)
        return {true, exact_member(r[n.member])};
    left joined = {false, {}};
    for (int child : n.children) {
        const left part = value_without(child, removed, r);
        if (!part.some)
            continue;
        // The first part left starts the value; joining it to a zero would short a parallel group.
        joined.value = !joined.some ? part.value
                       : n.series   ? in_series(joined.value, part.value)
                                    : in_parallel(joined.value, part.value);
        joined.some = true;
    }
    return joined;
}

bool drawn_network::has_idle_part(const milliohms* r, const exact_window& window) const {
    for (int x = 0; x < static_cast<int>(nodes.size()); x++) {
        // Without the root nothing would remain to value.
        if (x == root)
            continue;
        const left rest = value_without(root, x, r);
        if (rest.some && within_window(rest.value, window))
            return true;
    }
    return false;
}
