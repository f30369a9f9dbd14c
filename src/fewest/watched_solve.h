// A group solved in a child process that is ended when its time is up: the solver's own time
// limit counts processor time and is overrun on a busy machine (by half again and more, measured
// with 1000 targets); the user's limit is on the clock.
#pragma once

#include "group_solver.h"

// As solve_group; when the time is up first, chosen stays the start and nothing is proven.
// processor_share is the part of the clock's time this process has been getting (1 on an idle
// machine): the solver's own limit is set from it.
group_answer solve_group_in_time(const target_group& group, std::vector<char>& chosen, double seconds,
                                 double processor_share);
