#include "group_solver.h"

#include <cadical.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace {

using clock = std::chrono::steady_clock;

// The time limit on the clock, and the caller's stop: the solver polls it often, so a solve ends
// promptly when either comes.
class limit_watch : public CaDiCaL::Terminator {
public:
    limit_watch(clock::time_point deadline, const std::function<bool()>& stop)
        : deadline_(deadline), stop_(stop) {}
    bool terminate() override { return clock::now() >= deadline_ || (stop_ && stop_()); }
    void set_deadline(clock::time_point deadline) { deadline_ = deadline; }

private:
    clock::time_point deadline_;
    const std::function<bool()>& stop_;
};

enum class verdict { found, none, stopped };

class group_encoding {
public:
    explicit group_encoding(const target_group& group, std::vector<char>& chosen) : chosen_(chosen) {
        for (int v : group.values)
            value_var_[v] = new_var();
        std::map<std::pair<int, int>, int> pair_var;
        for (const model_target& target : group.targets) {
            std::vector<int> clause;
            std::vector<int> singles;
            bool always_met = false;
            for (const target_option& option : target.options) {
                if (option.needs.empty()) {
                    always_met = true;
                } else if (option.needs.size() == 1) {
                    clause.push_back(value_var_[option.needs[0]]);
                    if (option.resistors == 1)
                        singles.push_back(value_var_[option.needs[0]]);
                } else {
                    // One variable a pair of values, shared by every target that can use the pair.
                    const auto found = pair_var.emplace(std::make_pair(option.needs[0], option.needs[1]), 0);
                    if (found.second) {
                        found.first->second = new_var();
                        for (int v : option.needs)
                            add({-found.first->second, value_var_[v]});
                    }
                    clause.push_back(found.first->second);
                }
            }
            if (!always_met)
                add(clause);
            if (singles.empty()) {
                forced_pairs_++;
                continue;
            }
            // Taking a pair is forced unless one of its singles is chosen.
            const int takes_pair = new_var();
            singles.push_back(takes_pair);
            add(singles);
            pair_inputs_.push_back(takes_pair);
        }
        for (int v : group.values)
            value_inputs_.push_back(value_var_[v]);
    }

    group_encoding(const group_encoding&) = delete;
    group_encoding& operator=(const group_encoding&) = delete;

    int forced_pairs() const { return forced_pairs_; }

    // The counts are needed only up to the least cost worth asking for.
    void count_values(int most) { values_at_least_ = at_least(value_inputs_, most + 1); }
    void count_pairs(int most) { pairs_at_least_ = at_least(pair_inputs_, most + 1); }

    // At most this many values (or pairs beyond the forced ones), as an assumption.
    void assume_values_at_most(int most, std::vector<int>& assumptions) const {
        assume_at_most(values_at_least_, most, assumptions);
    }
    void assume_free_pairs_at_most(int most, std::vector<int>& assumptions) const {
        assume_at_most(pairs_at_least_, most, assumptions);
    }
    int value_var(int v) const { return value_var_.at(v); }

    // A clause for good: one of these sets of assumptions holds.
    void add_one_of(const std::vector<std::vector<int>>& choices) {
        std::vector<int> clause;
        for (const std::vector<int>& choice : choices) {
            const int selector = new_var();
            clause.push_back(selector);
            for (int literal : choice)
                add({-selector, literal});
        }
        add(clause);
    }

    void prefer(const std::vector<char>& chosen) {
        for (const auto& value : value_var_)
            solver_.phase(chosen[value.first] ? value.second : -value.second);
    }

    verdict solve(const std::vector<int>& assumptions, CaDiCaL::Terminator& watch) {
        for (int literal : assumptions)
            solver_.assume(literal);
        solver_.connect_terminator(&watch);
        const int result = solver_.solve();
        solver_.disconnect_terminator();
        if (result == 10) {
            for (const auto& value : value_var_)
                chosen_[value.first] = solver_.val(value.second) > 0;
            return verdict::found;
        }
        return result == 20 ? verdict::none : verdict::stopped;
    }

private:
    int new_var() { return ++vars_; }
    void add(const std::vector<int>& clause) {
        for (int literal : clause)
            solver_.add(literal);
        solver_.add(0);
    }

    // A totalizer: output i is implied when at least i + 1 of the inputs are true, for i below cap.
    // Only that direction is needed, as the outputs are only ever assumed false.
    std::vector<int> at_least(const std::vector<int>& inputs, int cap) {
        if (inputs.size() <= 1)
            return inputs;
        const std::size_t half = inputs.size() / 2;
        const std::vector<int> left = at_least({inputs.begin(), inputs.begin() + half}, cap);
        const std::vector<int> right = at_least({inputs.begin() + half, inputs.end()}, cap);
        const std::size_t size = std::min(left.size() + right.size(), static_cast<std::size_t>(cap));
        std::vector<int> outputs(size);
        for (int& output : outputs)
            output = new_var();
        for (std::size_t i = 0; i < left.size() && i < size; i++)
            add({-left[i], outputs[i]});
        for (std::size_t j = 0; j < right.size() && j < size; j++)
            add({-right[j], outputs[j]});
        for (std::size_t i = 0; i < left.size(); i++)
            for (std::size_t j = 0; j < right.size() && i + j + 1 < size; j++)
                add({-left[i], -right[j], outputs[i + j + 1]});
        return outputs;
    }

    static void assume_at_most(const std::vector<int>& at_least, int most, std::vector<int>& assumptions) {
        if (most >= 0 && static_cast<std::size_t>(most) < at_least.size())
            assumptions.push_back(-at_least[most]);
    }

    CaDiCaL::Solver solver_;
    int vars_ = 0;
    std::vector<char>& chosen_;
    std::map<int, int> value_var_;
    std::vector<int> value_inputs_;
    std::vector<int> pair_inputs_; // a target with a single takes a pair instead
    int forced_pairs_ = 0;         // targets with no single
    std::vector<int> values_at_least_;
    std::vector<int> pairs_at_least_;
};

int count_chosen(const target_group& group, const std::vector<char>& chosen) {
    int count = 0;
    for (int v : group.values)
        count += chosen[v];
    return count;
}

// The best answer so far, kept apart from the solver's latest.
struct best_answer {
    std::vector<char> chosen;
    int values;
    int pairs;
    long cost;
};

// Time kept for raising the bound from below when the search from above has not ended: the share
// of the group's time at which it stops.
const double SEARCH_FROM_ABOVE_SHARE = 0.7;

} // namespace

int pairs_taken(const target_group& group, const std::vector<char>& chosen) {
    int pairs = 0;
    for (const model_target& target : group.targets) {
        const int resistors = fewest_resistors(target, chosen);
        if (resistors == 0)
            return -1;
        pairs += resistors == 2;
    }
    return pairs;
}

group_answer solve_group(const target_group& group, group_cost cost, std::vector<char>& chosen,
                         const group_limits& limits) {
    best_answer best{chosen, count_chosen(group, chosen), pairs_taken(group, chosen), 0};
    best.cost = cost.of(best.values, best.pairs);
    int told_values = -1, told_bound = -1;
    const auto tell = [&](int values_bound) {
        if (limits.progress && (best.values != told_values || values_bound != told_bound))
            limits.progress(best.values, values_bound);
        told_values = best.values;
        told_bound = values_bound;
    };
    const auto take = [&](const std::vector<char>& found) {
        const int values = count_chosen(group, found);
        const int pairs = pairs_taken(group, found);
        const long found_cost = cost.of(values, pairs);
        if (pairs >= 0 && found_cost < best.cost)
            best = {found, values, pairs, found_cost};
        tell(std::max(told_bound, 0));
        return values;
    };

    std::vector<char> latest = chosen;
    group_encoding encoding(group, latest);
    const int forced = encoding.forced_pairs();
    encoding.count_values(static_cast<int>(best.cost / cost.value_weight));
    encoding.prefer(chosen);

    const clock::time_point started = clock::now();
    limit_watch watch(started + std::chrono::duration_cast<clock::duration>(SEARCH_FROM_ABOVE_SHARE *
                                                                            (limits.deadline - started)),
                      limits.stop);
    group_answer answer{false, 0, 0, 0, 0};
    const auto finish = [&](bool proven, long cost_bound) {
        chosen = best.chosen;
        answer = {proven, best.values, best.pairs, std::min(cost_bound, best.cost), answer.values_bound};
        return answer;
    };

    // The fewest values: fewer than the fewest found, until there are none.
    int fewest_values = best.values;
    verdict last = verdict::found;
    while (fewest_values > 0) {
        std::vector<int> assumptions;
        encoding.assume_values_at_most(fewest_values - 1, assumptions);
        last = encoding.solve(assumptions, watch);
        if (last != verdict::found)
            break;
        fewest_values = std::min(fewest_values - 1, take(latest));
    }
    if (last == verdict::stopped) {
        // Out of time from above: what is left raises the bound from below, helped by the clauses
        // learnt so far, so that the report's bound is a real one.
        watch.set_deadline(limits.deadline);
        int bound = 0;
        for (;;) {
            std::vector<int> assumptions;
            encoding.assume_values_at_most(bound, assumptions);
            last = encoding.solve(assumptions, watch);
            if (last != verdict::none)
                break;
            bound++;
            tell(bound);
        }
        answer.values_bound = bound;
        if (last == verdict::stopped)
            return finish(false, cost.of(bound, forced));
        take(latest);
        fewest_values = bound;
    }
    answer.values_bound = fewest_values;
    tell(fewest_values);
    watch.set_deadline(limits.deadline);

    // The fewest pairs for each number of values that could still cost less than the best.
    encoding.count_pairs(static_cast<int>(best.cost - cost.of(fewest_values, forced)));
    for (int values = fewest_values; cost.of(values, forced) < best.cost; values++) {
        for (;;) {
            const long free_pairs = best.cost - cost.of(values, forced) - 1;
            if (free_pairs < 0)
                break;
            std::vector<int> assumptions;
            encoding.assume_values_at_most(values, assumptions);
            encoding.assume_free_pairs_at_most(static_cast<int>(free_pairs), assumptions);
            last = encoding.solve(assumptions, watch);
            if (last == verdict::stopped)
                return finish(false, cost.of(values, forced));
            if (last == verdict::none)
                break;
            take(latest);
        }
    }

    // Proven: of the answers that cost as little, the one whose values, in ascending order, compare
    // first. Each value in turn is taken when some such answer has it with those taken so far.
    std::vector<std::vector<int>> least_cost;
    for (int values = fewest_values; cost.of(values, forced) <= best.cost; values++) {
        std::vector<int> choice;
        encoding.assume_values_at_most(values, choice);
        encoding.assume_free_pairs_at_most(static_cast<int>(best.cost - cost.of(values, forced)), choice);
        least_cost.push_back(choice);
    }
    encoding.add_one_of(least_cost);
    std::vector<char> model = best.chosen;
    std::vector<char> taken = best.chosen; // other groups' values stay as they are
    for (int v : group.values)
        taken[v] = 0;
    std::vector<int> decided;
    for (int v : group.values) {
        // Nothing more is needed: a shorter list compares first.
        const int pairs = pairs_taken(group, taken);
        if (pairs >= 0 && cost.of(count_chosen(group, taken), pairs) == best.cost) {
            model = taken;
            break;
        }
        if (!model[v]) {
            std::vector<int> assumptions = decided;
            assumptions.push_back(encoding.value_var(v));
            last = encoding.solve(assumptions, watch);
            if (last == verdict::stopped)
                break;
            if (last == verdict::found)
                model = latest;
        }
        decided.push_back(model[v] ? encoding.value_var(v) : -encoding.value_var(v));
        taken[v] = model[v];
    }
    best = {model, count_chosen(group, model), pairs_taken(group, model), best.cost};
    return finish(true, best.cost);
}
