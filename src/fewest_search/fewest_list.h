// A list of targets searched for the fewest values, and the answer's report: what rescombo-fewest
// and the web page share.
#pragma once

#include "fewest_report.h"
#include "fewest_solver.h"
#include "target_list.h"

#include <vector>

// Time kept back from the solver for reading the answer and writing the report.
const double REPORT_RESERVE_SECONDS = 0.3;

// The list's targets, each with its own tolerance where its line gave one, else with tolerance.
std::vector<fewest_target> fewest_targets(const std::vector<listed_target>& targets,
                                          const typed_decimal& tolerance_percent);

// Fills in report what answer says of problem: the values chosen, whether they are proven fewest
// (or the bounds), and a line a target of targets (problem's targets, in the same order). The
// caller has set the rest: the set's name, tolerance, connections, held values, seconds, value cost.
void report_answer(const fewest_problem& problem, const fewest_answer& answer,
                   const std::vector<listed_target>& targets, fewest_report& report);
