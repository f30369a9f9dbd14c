#include "fewest_solver.h"

#include "fewest_model.h"
#include "group_solver.h"

#include <algorithm>
#include <chrono>
#include <iterator>

std::vector<std::int32_t> values_of_set_and_held(const fewest_problem& problem) {
    std::vector<std::int32_t> values;
    std::set_union(problem.set_tenths.begin(), problem.set_tenths.end(), problem.held_tenths.begin(),
                   problem.held_tenths.end(), std::back_inserter(values));
    return values;
}

fewest_answer find_fewest_values(const fewest_problem& problem, double seconds) {
    using clock = std::chrono::steady_clock;
    const clock::time_point deadline =
        clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
    fewest_answer answer{{}, {}, true, 0};
    const std::vector<std::int32_t> values = values_of_set_and_held(problem);
    for (long target : problem.target_ohms)
        answer.candidates.push_back(
            candidates_within(target, problem.tolerance_percent, values, problem.allowed));

    covering_model model = build_covering_model(answer.candidates, problem.held_tenths);
    // Small groups first: they end quickly and leave their time to the large ones.
    std::sort(model.groups.begin(), model.groups.end(), [](const target_group& a, const target_group& b) {
        return a.targets.size() < b.targets.size();
    });
    std::size_t targets_left = 0;
    for (const target_group& group : model.groups)
        targets_left += group.targets.size();

    std::vector<char> chosen(model.value_tenths.size(), 0);
    for (const target_group& group : model.groups) {
        choose_greedily(group, chosen);
        const double left = std::chrono::duration<double>(deadline - clock::now()).count();
        const double share =
            left * static_cast<double>(group.targets.size()) / static_cast<double>(targets_left);
        targets_left -= group.targets.size();
        const group_answer solved = solve_group(group, chosen, std::max(share, 0.01));
        answer.proven = answer.proven && solved.proven;
        answer.values_bound += solved.values_bound;
    }
    for (std::size_t v = 0; v < chosen.size(); v++)
        if (chosen[v])
            answer.chosen_tenths.push_back(model.value_tenths[v]);
    std::sort(answer.chosen_tenths.begin(), answer.chosen_tenths.end());
    return answer;
}
