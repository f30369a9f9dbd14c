/*
 * Puts listed targets into the solver's form and turns its answer into report lines, with one
 * combination picked for each target that can be reached.
 */
#include "fewest_list.h"

#include "combination_pick.h"

#include <algorithm>
#include <iterator>

std::vector<fewest_target> fewest_targets(const std::vector<listed_target>& targets,
                                          const typed_decimal& tolerance_percent) {
    std::vector<fewest_target> problem_targets;
    for (const listed_target& target : targets)
        problem_targets.push_back(
            {target.milliohms, target.own_tolerance ? target.own_tolerance_percent : tolerance_percent});
    return problem_targets;
}

void report_answer(const fewest_problem& problem, const fewest_answer& answer,
                   const std::vector<listed_target>& targets, fewest_report& report) {
    std::vector<std::int64_t> available;
    // Both inputs have to be ascending; the union is too, as pick_combination needs, and a value
    // that is both chosen and held appears once.
    std::set_union(answer.chosen_milliohms.begin(), answer.chosen_milliohms.end(),
                   problem.held_milliohms.begin(), problem.held_milliohms.end(),
                   std::back_inserter(available));
    // Built from the problem rather than the answer, and once for all targets.
    const lookup_order order(values_of_set_and_held(problem), problem.allowed);
    report.chosen_milliohms = answer.chosen_milliohms;
    report.proven = answer.proven;
    report.values_bound = answer.values_bound;
    report.cost_bound = answer.cost_bound;
    report.targets.clear();
    for (std::size_t t = 0; t < targets.size(); t++) {
        // Candidates are matched to targets by index alone, so both lists need the same order.
        fewest_report_target line{targets[t].label, targets[t].milliohms, false, {}};
        line.reachable = pick_combination(line.target, answer.candidates[t], available, order, line.shown);
        report.targets.push_back(line);
    }
}
