#include "group_solver.h"

#include <coin/Cbc_C_Interface.h>

#include <algorithm>
#include <cfloat>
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

bool meets_every_target(const target_group& group, const std::vector<char>& chosen) {
    for (const model_target& target : group.targets)
        if (fewest_resistors(target, chosen) == 0)
            return false;
    return true;
}

int resistors_in_all(const target_group& group, const std::vector<char>& chosen) {
    int resistors = 0;
    for (const model_target& target : group.targets)
        resistors += fewest_resistors(target, chosen);
    return resistors;
}

// Fewer values, or as many and fewer resistors.
bool better_than(const target_group& group, const std::vector<char>& a, const std::vector<char>& b) {
    const int a_values = count_chosen(group, a);
    const int b_values = count_chosen(group, b);
    if (a_values != b_values)
        return a_values < b_values;
    return resistors_in_all(group, a) < resistors_in_all(group, b);
}

// Columns: a 0/1 variable per value, then one per option of each target. The options need not be
// whole: once the values are, a target's best option is a corner of its simplex, so the solver
// branches on values alone. Rows: each target takes one option; the options of a target that need
// a value, together, only when it is chosen. Taking them together is valid, since a target takes
// one option, and the relaxation far tighter than a row for each option. The matrix is handed over
// whole: adding rows one by one rebuilds it each time.
void build(Cbc_Model* model, const target_group& group, std::map<int, int>& column_of_value,
           bool whole_values) {
    struct entry {
        int column;
        int row;
        double coefficient;
    };
    std::vector<entry> entries;
    std::vector<double> objective;
    std::vector<double> row_low;
    std::vector<double> row_high;
    for (int v : group.values) {
        column_of_value[v] = static_cast<int>(objective.size());
        objective.push_back(value_weight(group));
    }
    for (const model_target& target : group.targets) {
        const int one_option = static_cast<int>(row_low.size());
        row_low.push_back(1);
        row_high.push_back(1);
        std::map<int, int> link_row_of_value;
        for (const target_option& option : target.options) {
            const int column = static_cast<int>(objective.size());
            objective.push_back(option.resistors);
            entries.push_back({column, one_option, 1});
            for (int v : option.needs) {
                const auto link = link_row_of_value.emplace(v, static_cast<int>(row_low.size()));
                if (link.second) {
                    row_low.push_back(-DBL_MAX);
                    row_high.push_back(0);
                    entries.push_back({column_of_value[v], link.first->second, -1});
                }
                entries.push_back({column, link.first->second, 1});
            }
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const entry& a, const entry& b) { return a.column < b.column; });
    const int columns = static_cast<int>(objective.size());
    std::vector<CoinBigIndex> starts(columns + 1, 0);
    std::vector<int> rows;
    std::vector<double> coefficients;
    for (const entry& e : entries) {
        starts[e.column + 1]++;
        rows.push_back(e.row);
        coefficients.push_back(e.coefficient);
    }
    for (int c = 0; c < columns; c++)
        starts[c + 1] += starts[c];
    const std::vector<double> column_low(columns, 0);
    const std::vector<double> column_high(columns, 1);
    Cbc_loadProblem(model, columns, static_cast<int>(row_low.size()), starts.data(), rows.data(),
                    coefficients.data(), column_low.data(), column_high.data(), objective.data(),
                    row_low.data(), row_high.data());
    if (!whole_values)
        return;
    for (const auto& value : column_of_value)
        Cbc_setInteger(model, value.second);
}

// The least number of values an objective bound leaves room for: every target takes at most two
// resistors.
int values_bound_of(const target_group& group, double objective_bound) {
    if (!std::isfinite(objective_bound))
        return 0;
    const double most_resistors = 2.0 * static_cast<double>(group.targets.size());
    return std::max(
        0, static_cast<int>(std::ceil((objective_bound - most_resistors) / value_weight(group) - 1e-6)));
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
    build(model, group, column_of_value, true);
    hand_start(model, group, chosen, column_of_value);
    Cbc_setMaximumSeconds(model, seconds);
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
    // Never worse than the start: the solver may have set it aside.
    if (!meets_every_target(group, chosen) || better_than(group, start, chosen)) {
        chosen = start;
        solution = nullptr;
    }
    answer.proven = solution && Cbc_isProvenOptimal(model);
    const int found = count_chosen(group, chosen);
    answer.values_bound =
        answer.proven ? found : std::min(values_bound_of(group, Cbc_getBestPossibleObjValue(model)), found);
    Cbc_deleteModel(model);
    return answer;
}

int relaxation_values_bound(const target_group& group) {
    Cbc_Model* model = Cbc_newModel();
    Cbc_setLogLevel(model, 0);
    std::map<int, int> column_of_value;
    build(model, group, column_of_value, false);
    Cbc_solve(model);
    const int bound = Cbc_isProvenOptimal(model) ? values_bound_of(group, Cbc_getObjValue(model)) : 0;
    Cbc_deleteModel(model);
    return bound;
}
