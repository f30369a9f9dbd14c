#include "group_solver.h"

#include <coin/Cbc_C_Interface.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A value weighs more than the resistors of every target together (each takes at most two), so
// the objective orders answers by values first, then by resistors.
double value_weight(const target_group& group) { return 2.0 * static_cast<double>(group.targets.size()) + 1; }

int count_chosen(const target_group& group, const std::vector<char>& chosen) {
    int count = 0;
    for (int v : group.values)
        count += chosen[v];
    return count;
}

// Columns: a 0/1 variable per value, then one per option of each target. The options need not be
// whole: once the values are, a target's best option is a corner of its simplex, so the solver
// branches on values alone. Rows: each target takes
// one option; the options of a target that need a value, together, only when it is chosen. Taking
// them together is valid, since a target takes one option, and the relaxation far tighter than a
// row for each option.
void build(Cbc_Model* model, const target_group& group, std::map<int, int>& column_of_value) {
    const double weight = value_weight(group);
    for (int v : group.values) {
        column_of_value[v] = Cbc_getNumCols(model);
        Cbc_addCol(model, "", 0, 1, weight, 1, 0, nullptr, nullptr);
    }
    for (const model_target& target : group.targets) {
        std::vector<int> columns;
        std::map<int, std::vector<int>> columns_needing;
        for (const target_option& option : target.options) {
            const int column = Cbc_getNumCols(model);
            columns.push_back(column);
            Cbc_addCol(model, "", 0, 1, option.resistors, 0, 0, nullptr, nullptr);
            for (int v : option.needs)
                columns_needing[v].push_back(column);
        }
        const std::vector<double> ones(columns.size(), 1.0);
        Cbc_addRow(model, "", static_cast<int>(columns.size()), columns.data(), ones.data(), 'E', 1);
        for (auto& entry : columns_needing) {
            std::vector<int>& link = entry.second;
            std::vector<double> coefficients(link.size(), 1.0);
            link.push_back(column_of_value[entry.first]);
            coefficients.push_back(-1);
            Cbc_addRow(model, "", static_cast<int>(link.size()), link.data(), coefficients.data(), 'L', 0);
        }
    }
}

void hand_start(Cbc_Model* model, const target_group& group, const std::vector<char>& chosen,
                const std::map<int, int>& column_of_value) {
    std::vector<int> columns;
    std::vector<double> values;
    for (const auto& entry : column_of_value) {
        columns.push_back(entry.second);
        values.push_back(chosen[entry.first]);
    }
    int column = static_cast<int>(group.values.size());
    for (const model_target& target : group.targets) {
        const int fewest = fewest_resistors(target, chosen);
        bool taken = false;
        for (const target_option& option : target.options) {
            bool met = option.resistors == fewest;
            for (int v : option.needs)
                met = met && chosen[v];
            columns.push_back(column++);
            values.push_back(met && !taken ? 1 : 0);
            taken = taken || met;
        }
    }
    Cbc_setMIPStartI(model, static_cast<int>(columns.size()), columns.data(), values.data());
}

} // namespace

group_answer solve_group(const target_group& group, std::vector<char>& chosen, double seconds) {
    const std::vector<char> start = chosen;
    Cbc_Model* model = Cbc_newModel();
    Cbc_setLogLevel(model, 0);
    std::map<int, int> column_of_value;
    build(model, group, column_of_value);
    hand_start(model, group, chosen, column_of_value);
    Cbc_setMaximumSeconds(model, seconds);
    // The time limit is the user's: on the clock, not the processor's time.
    Cbc_setParameter(model, "timeMode", "elapsed");
    // Cuts cost far more time than they save here (the relaxation's gap is in how pairs share
    // values, which no generic cut closes).
    Cbc_setParameter(model, "cuts", "off");
    // The best answer's objective is whole: a gap below 1 is none.
    Cbc_setAllowableGap(model, 0.99);
    Cbc_solve(model);

    group_answer answer{false, 0};
    const double* solution = Cbc_numberSavedSolutions(model) > 0 ? Cbc_getColSolution(model) : nullptr;
    if (solution) {
        for (const auto& entry : column_of_value)
            chosen[entry.first] = solution[entry.second] > 0.5;
    }
    const bool met = [&] {
        for (const model_target& target : group.targets)
            if (fewest_resistors(target, chosen) == 0)
                return false;
        return true;
    }();
    if (!met) {
        // Never worse than the start: fall back to it.
        chosen = start;
        solution = nullptr;
    }
    answer.proven = solution && Cbc_isProvenOptimal(model);
    const double most_resistors = 2.0 * static_cast<double>(group.targets.size());
    const double bound = Cbc_getBestPossibleObjValue(model);
    const int values_bound =
        std::isfinite(bound)
            ? static_cast<int>(std::ceil((bound - most_resistors) / value_weight(group) - 1e-6))
            : 0;
    const int found = count_chosen(group, chosen);
    answer.values_bound = answer.proven ? found : std::min(std::max(values_bound, 0), found);
    Cbc_deleteModel(model);
    return answer;
}
