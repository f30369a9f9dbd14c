/*
 * Splits the problem into independent groups and adds their answers up into one. Every target's
 * candidates go into the covering model, a greedy choice over all groups gives a first complete
 * answer, and solve_group then works on one group at a time within a share of the time left. The
 * groups share the chosen vector but have different values in it. As each group ends, its solved
 * count replaces its greedy one in the total, and its bound is added to those before it.
 */
#include "fewest_solver.h"

#include "fewest_model.h"
#include "group_solver.h"

#include <algorithm>
#include <chrono>
#include <iterator>

// set_union writes a value found in both lists once, but only if both are ascending.
std::vector<std::int64_t> values_of_set_and_held(const fewest_problem& problem) {
    std::vector<std::int64_t> values;
    std::set_union(problem.set_milliohms.begin(), problem.set_milliohms.end(), problem.held_milliohms.begin(),
                   problem.held_milliohms.end(), std::back_inserter(values));
    return values;
}

namespace {

// The resistors of a target that is in no group: met by held values alone, or not at all.
long resistors_outside(const std::vector<combination_candidate>& candidates) {
    // Unheld candidates may be counted too: a target with candidates was left out because a held
    // option takes no more resistors than any other, so the minimum is that option's. Without
    // candidates it is 0.
    long fewest = 0;
    for (const combination_candidate& candidate : candidates) {
        const long resistors = candidate.form == combination_form::single ? 1 : 2;
        if (fewest == 0 || resistors < fewest)
            fewest = resistors;
    }
    return fewest;
}

} // namespace

fewest_answer find_fewest_values(const fewest_problem& problem, double seconds, const fewest_watch& watch) {
    using clock = std::chrono::steady_clock;
    const clock::time_point deadline =
        clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
    // proven starts true and one unproven group clears it, so a problem without groups counts as
    // proven.
    fewest_answer answer{{}, {}, true, 0, 0, 0};
    const std::vector<std::int64_t> values = values_of_set_and_held(problem);
    for (const fewest_target& target : problem.targets)
        answer.candidates.push_back(
            candidates_within(target.target, target.tolerance_percent, values, problem.allowed));

    covering_model model = build_covering_model(answer.candidates, problem.held_milliohms);
    // Small groups first: they end quickly and leave their time to the large ones.
    std::stable_sort(
        model.groups.begin(), model.groups.end(),
        [](const target_group& a, const target_group& b) { return a.targets.size() < b.targets.size(); });
    std::vector<char> in_group(problem.targets.size(), 0);
    std::size_t targets_left = 0;
    for (const target_group& group : model.groups) {
        targets_left += group.targets.size();
        for (const model_target& target : group.targets)
            in_group[target.target_number] = 1;
    }
    // Resistors: one a target, and one more for each that takes a pair.
    long resistors = 0;
    for (std::size_t t = 0; t < problem.targets.size(); t++)
        if (!in_group[t])
            resistors += resistors_outside(answer.candidates[t]);

    std::vector<char> chosen(model.value_milliohms.size(), 0);
    std::vector<group_answer> solved;
    for (const target_group& group : model.groups)
        choose_greedily(group, chosen);
    long found_values = std::count(chosen.begin(), chosen.end(), 1);
    long values_bound = 0;
    fewest_progress told = {-1, -1};
    const auto tell = [&](const fewest_progress& now) {
        if (watch.progress && (now.found != told.found || now.bound != told.bound))
            watch.progress(now);
        told = now;
    };
    tell({found_values, values_bound});
    for (const target_group& group : model.groups) {
        // Values first: a value weighs more than every pair of the group together.
        const long weight =
            problem.value_cost > 0 ? problem.value_cost : static_cast<long>(group.targets.size()) + 1;
        // With 10 seconds left and groups of 2 and 8 targets, the first may take 2. If it ends
        // after 0.1, the second gets the remaining 9.9.
        const double left = std::chrono::duration<double>(deadline - clock::now()).count();
        const double share =
            left * static_cast<double>(group.targets.size()) / static_cast<double>(targets_left);
        targets_left -= group.targets.size();
        // The group's greedy count, to be swapped out of the total: with 9 values found in all, 4
        // of them here, an improvement to 3 is told as 8.
        int values_before = 0;
        for (int v : group.values)
            values_before += chosen[v];
        const auto group_progress = [&](int values, int bound) {
            tell({found_values - values_before + values, values_bound + bound});
        };
        const group_answer result = solve_group(
            group, {weight}, chosen,
            {clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(share)),
             watch.stop, group_progress});
        solved.push_back(result);
        answer.proven = answer.proven && result.proven;
        resistors += static_cast<long>(group.targets.size()) + result.pairs;
        found_values += result.values - values_before;
        values_bound += result.values_bound;
        tell({found_values, values_bound});
    }
    // Value numbers follow the values, so this walk leaves chosen_milliohms ascending.
    for (std::size_t v = 0; v < chosen.size(); v++)
        if (chosen[v])
            answer.chosen_milliohms.push_back(model.value_milliohms[v]);
    answer.values_bound = static_cast<int>(values_bound);
    if (problem.value_cost > 0) {
        answer.cost = problem.value_cost * static_cast<long>(answer.chosen_milliohms.size()) + resistors;
        // resistors already includes the pairs found, and a group's bound has its own pairs in it,
        // so the found ones come off. A group of 4 targets with 2 pairs and a bound of 11 gives 6
        // + 11 - 2 = 15: one resistor a target plus the bound.
        answer.cost_bound = resistors;
        for (std::size_t g = 0; g < solved.size(); g++)
            answer.cost_bound += solved[g].cost_bound - solved[g].pairs;
        answer.cost_bound = std::min(answer.cost_bound, answer.cost);
    }
    return answer;
}
