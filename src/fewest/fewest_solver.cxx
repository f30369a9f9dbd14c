/*
 * Searches for the fewest values by splitting the targets into groups and solving these one after
 * another before a common deadline. Each target's candidates come from the set and held values
 * together, and the covering model is built from them. Every group first gets a greedy choice in
 * chosen, which all groups share, and then a solve with its share of the time left. The answer is
 * proven only if every group is; adding up the groups' bounds relies on no two groups sharing a
 * value.
 */
#include "fewest_solver.h"

#include "fewest_model.h"
#include "watched_solve.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iterator>

std::vector<std::int32_t> values_of_set_and_held(const fewest_problem& problem) {
    std::vector<std::int32_t> values;
    // set_union needs both lists ascending and writes a value found in both once: 100, 220 and
    // 220, 470 give 100, 220, 470.
    std::set_union(problem.set_tenths.begin(), problem.set_tenths.end(), problem.held_tenths.begin(),
                   problem.held_tenths.end(), std::back_inserter(values));
    return values;
}

namespace {

// The part of the clock's time since started that this process has spent on a processor: below 1
// on a machine busy with other work.
double processor_share_since(std::clock_t processor_start, std::chrono::steady_clock::time_point started) {
    const double processor = static_cast<double>(std::clock() - processor_start) / CLOCKS_PER_SEC;
    const double clock = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Too short a time says nothing.
    if (clock < 0.05)
        return 1;
    // 0.6 seconds of processor time in 1 second give 0.6, while 0.1 is raised to 0.25; time added
    // up over several threads cannot push the share above 1.
    return std::min(1.0, std::max(0.25, processor / clock));
}

} // namespace

fewest_answer find_fewest_values(const fewest_problem& problem, double seconds) {
    using clock = std::chrono::steady_clock;
    const std::clock_t processor_start = std::clock();
    const clock::time_point started = clock::now();
    const clock::time_point deadline =
        started + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
    fewest_answer answer{{}, {}, true, 0};
    const std::vector<std::int32_t> values = values_of_set_and_held(problem);
    // Keeps the order of the targets: candidates[i] belongs to target_ohms[i].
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
        // targets_left must still include this group here. With 10 seconds for groups of 1 and 4
        // targets the first may take 2; if it needs only 0.5, the second gets 9.5. Past the
        // deadline left is negative, and a group still gets 0.01 seconds.
        const double left = std::chrono::duration<double>(deadline - clock::now()).count();
        const double share =
            left * static_cast<double>(group.targets.size()) / static_cast<double>(targets_left);
        targets_left -= group.targets.size();
        const group_answer solved = solve_group_in_time(group, chosen, std::max(share, 0.01),
                                                        processor_share_since(processor_start, started));
        answer.proven = answer.proven && solved.proven;
        answer.values_bound += solved.values_bound;
    }
    for (std::size_t v = 0; v < chosen.size(); v++)
        if (chosen[v])
            answer.chosen_tenths.push_back(model.value_tenths[v]);
    // The answer promises ascending values, whatever order the model keeps them in.
    std::sort(answer.chosen_tenths.begin(), answer.chosen_tenths.end());
    return answer;
}
