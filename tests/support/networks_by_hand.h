// Networks as their form's text draws them, for brute-force tests: "R1+(R2|R3)" read into a tree of
// series chains and parallel groups, valued exactly, and each part taken out in turn to find idle
// parts by the rule itself, apart from the program's own shapes.
#pragma once

#include "exact_value.h"
#include "exact_window.h"

#include <string>
#include <vector>

class drawn_network {
public:
    // A form's text: members R1 to R4, + and |, parentheses.
    explicit drawn_network(const std::string& form);

    int members() const { return member_count; }
    exact_value value(const milliohms* r) const { return value_without(root, -1, r).value; }

    // Whether taking out some part (a member, or a group the form joins as a unit, not the whole)
    // leaves a value within the window: a part of a chain taken out closes the chain, a branch of
    // a parallel group taken out leaves it open.
    bool has_idle_part(const milliohms* r, const exact_window& window) const;

private:
    struct node {
        int member = -1; // a leaf's member index, or -1 for a group
        bool series = false;
        std::vector<int> children;
    };
    struct left {
        bool some;
        exact_value value;
    };

    int parse_chain(const std::string& text, std::size_t& at);
    int parse_term(const std::string& text, std::size_t& at);
    left value_without(int x, int removed, const milliohms* r) const;

    std::vector<node> nodes;
    int root = 0;
    int member_count = 0;
};
