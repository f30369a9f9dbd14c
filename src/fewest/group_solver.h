// One group of the covering problem solved by COIN-OR CBC as an integer program.
#pragma once

#include "fewest_model.h"

#include <vector>

struct group_answer {
    bool proven;      // fewest values, and with them fewest resistors
    int values_bound; // the solver's lower bound on the number of values
};

// Starts from the valid choice in chosen (for the group's values) and leaves there the best found
// within seconds.
group_answer solve_group(const target_group& group, std::vector<char>& chosen, double seconds);

// The lower bound on the number of values that the relaxation gives, values not whole: quick, and
// all there is when the search itself runs out of time.
int relaxation_values_bound(const target_group& group);
