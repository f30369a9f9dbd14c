/*
 * Turns each target's candidate combinations into options over numbered values, and splits the
 * targets into groups that can be solved apart. build_covering_model numbers the values that are
 * not held, cuts each target's options to the undominated ones, then joins each target's values
 * with a union-find so that targets linked through a value land in one group. choose_greedily
 * works on one such group and asks fewest_resistors which targets its picks meet. Both index
 * chosen by value number across the whole model, not by place in the group.
 */
#include "fewest_model.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace {

// Halves the path as it climbs, so parent changes even on a lookup. A root is its own parent.
int find_root(std::vector<int>& parent, int v) {
    while (parent[v] != v)
        v = parent[v] = parent[parent[v]];
    return v;
}

// Both lists must be ascending. An empty small list is a subset of anything, so an option that
// needs nothing can drop others.
bool is_subset(const std::vector<int>& small, const std::vector<int>& large) {
    return std::includes(large.begin(), large.end(), small.begin(), small.end());
}

// Keeps, of each set of needed values, the fewest resistors; then drops every option that another
// needs no more values than, with no more resistors.
std::vector<target_option> undominated(std::vector<target_option> options) {
    // An option can only be dropped by one with fewer needs, or with the same needs and no more
    // resistors, and this order puts those first. One pass against the kept options is then
    // enough: of {3} with 1 resistor, {3} with 2 and {3,5} with 2, the first is kept and drops the
    // others.
    std::sort(options.begin(), options.end(), [](const target_option& a, const target_option& b) {
        if (a.needs.size() != b.needs.size())
            return a.needs.size() < b.needs.size();
        return a.resistors != b.resistors ? a.resistors < b.resistors : a.needs < b.needs;
    });
    std::vector<target_option> kept;
    for (const target_option& option : options) {
        const bool dominated = std::any_of(kept.begin(), kept.end(), [&](const target_option& better) {
            return better.resistors <= option.resistors && is_subset(better.needs, option.needs);
        });
        if (!dominated)
            kept.push_back(option);
    }
    return kept;
}

} // namespace

covering_model build_covering_model(const std::vector<std::vector<combination_candidate>>& candidates,
                                    const std::vector<std::int64_t>& held_milliohms) {
    covering_model model;
    const auto held = [&](std::int64_t milliohms) {
        return std::binary_search(held_milliohms.begin(), held_milliohms.end(), milliohms);
    };
    // Value numbers ascend with the values, so that the solver can walk them in order.
    for (const auto& options : candidates)
        for (const combination_candidate& candidate : options)
            for (std::int64_t member : {candidate.r1, candidate.r2})
                if (member != 0 && !held(member))
                    model.value_milliohms.push_back(member);
    std::sort(model.value_milliohms.begin(), model.value_milliohms.end());
    model.value_milliohms.erase(std::unique(model.value_milliohms.begin(), model.value_milliohms.end()),
                                model.value_milliohms.end());
    const auto value_number = [&](std::int64_t milliohms) {
        return static_cast<int>(
            std::lower_bound(model.value_milliohms.begin(), model.value_milliohms.end(), milliohms) -
            model.value_milliohms.begin());
    };

    std::vector<model_target> targets;
    for (std::size_t t = 0; t < candidates.size(); t++) {
        std::vector<target_option> options;
        for (const combination_candidate& candidate : candidates[t]) {
            // Held members count as resistors but not as needs: a pair of a held and an unheld
            // value needs one value and takes 2 resistors.
            target_option option{{}, candidate.form == combination_form::single ? 1 : 2};
            for (std::int64_t member : {candidate.r1, candidate.r2})
                if (member != 0 && !held(member))
                    option.needs.push_back(value_number(member));
            std::sort(option.needs.begin(), option.needs.end());
            // A pair of one value twice needs it once, so {4,4} becomes {4}, still with 2
            // resistors.
            option.needs.erase(std::unique(option.needs.begin(), option.needs.end()), option.needs.end());
            options.push_back(option);
        }
        // A held pair does not drop an unheld single, which takes fewer resistors, so such a
        // target keeps both options and stays in the model.
        options = undominated(options);
        // Nothing meets it, or held values alone meet it and nothing could do better.
        if (options.empty() || (options.size() == 1 && options[0].needs.empty()))
            continue;
        targets.push_back({static_cast<int>(t), options});
    }

    std::vector<int> parent(model.value_milliohms.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (const model_target& target : targets) {
        int first = -1;
        for (const target_option& option : target.options)
            for (int v : option.needs) {
                if (first < 0)
                    first = v;
                // The values of all the target's options are joined to the first one, so any of
                // them leads to the target's group later.
                parent[find_root(parent, v)] = find_root(parent, first);
            }
    }
    std::map<int, target_group> by_root;
    for (const model_target& target : targets) {
        // Every target here has an option that needs a value.
        int any_value = -1;
        for (const target_option& option : target.options)
            if (!option.needs.empty())
                any_value = option.needs[0];
        by_root[find_root(parent, any_value)].targets.push_back(target);
    }
    for (std::size_t v = 0; v < model.value_milliohms.size(); v++) {
        const auto group = by_root.find(find_root(parent, static_cast<int>(v)));
        // A value found only in dropped options or left-out targets has a root with no group, and
        // goes into none.
        if (group != by_root.end())
            group->second.values.push_back(static_cast<int>(v));
    }
    for (auto& entry : by_root)
        model.groups.push_back(std::move(entry.second));
    return model;
}

int fewest_resistors(const model_target& target, const std::vector<char>& chosen) {
    // 0 can stand for not met because an option takes 1 or 2 resistors.
    int fewest = 0;
    for (const target_option& option : target.options) {
        const bool met =
            std::all_of(option.needs.begin(), option.needs.end(), [&](int v) { return chosen[v]; });
        if (met && (fewest == 0 || option.resistors < fewest))
            fewest = option.resistors;
    }
    return fewest;
}

void choose_greedily(const target_group& group, std::vector<char>& chosen) {
    std::vector<char> met(group.targets.size(), 0);
    for (;;) {
        // A value scores 1 for each unmet target it would meet alone, 1/2 where one more is needed.
        std::map<int, double> score;
        for (std::size_t t = 0; t < group.targets.size(); t++) {
            if (met[t])
                continue;
            // Keeps a value's best score over this target's options, so a value in many of its
            // pairs still earns 1/2 from it, not 1/2 a pair. A value that meets one target alone
            // and half-meets another scores 1.5.
            std::map<int, double> best;
            for (const target_option& option : group.targets[t].options) {
                std::vector<int> missing;
                for (int v : option.needs)
                    if (!chosen[v])
                        missing.push_back(v);
                for (int v : missing)
                    best[v] = std::max(best[v], 1.0 / static_cast<double>(missing.size()));
            }
            for (const auto& entry : best)
                score[entry.first] += entry.second;
        }
        if (score.empty())
            break;
        // On equal scores the lowest value number wins, as max_element returns the first maximum.
        const auto pick = std::max_element(score.begin(), score.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        chosen[pick->first] = 1;
        for (std::size_t t = 0; t < group.targets.size(); t++)
            met[t] = met[t] || fewest_resistors(group.targets[t], chosen) > 0;
    }
    // A value picked early may have been made needless by later ones.
    for (auto v = group.values.rbegin(); v != group.values.rend(); ++v) {
        if (!chosen[*v])
            continue;
        // Tries the group without this value, highest first, and puts it back if a target is lost.
        // Only being met counts here, so a target may go from a single to a pair.
        chosen[*v] = 0;
        const bool still_met =
            std::all_of(group.targets.begin(), group.targets.end(),
                        [&](const model_target& target) { return fewest_resistors(target, chosen) > 0; });
        if (!still_met)
            chosen[*v] = 1;
    }
}
