// The fewest values of E24 at 1 %, either connection, for random targets log-uniform from 10 ohms
// to 1 megohm (fixed seed): the solver in process, each case once a repetition under the time limit
// its goal allows. Counters: proven (1 or 0), the values found, the solver's bound, and the gap.
//
//   fewest_bench [Google Benchmark options]
#include "combination_table.h"
#include "fewest_solver.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

std::vector<long> random_targets(int count) {
    std::mt19937 generator(20240607);
    std::uniform_real_distribution<double> decades(1, 6);
    std::vector<long> targets;
    for (int i = 0; i < count; i++)
        targets.push_back(std::lround(std::pow(10, decades(generator))));
    return targets;
}

// The time each case may take: 20 and 50 targets to their goals' limits, 1000 as --seconds 60
// allows.
double seconds_for(int count) { return count == 50 ? 30 : 60; }

void BM_Fewest(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const double seconds = seconds_for(count);
    res_create_set(SERIES_E24);
    const fewest_problem problem{res_set_members(), {}, 1, {true, true}, random_targets(count)};
    fewest_answer answer{};
    for (auto _ : state)
        answer = find_fewest_values(problem, seconds);
    const double found = static_cast<double>(answer.chosen_tenths.size());
    state.counters["proven"] = answer.proven;
    state.counters["values"] = found;
    state.counters["bound"] = answer.values_bound;
    state.counters["gap_percent"] = found > 0 ? (found - answer.values_bound) / found * 100 : 0;
}

BENCHMARK(BM_Fewest)
    ->Arg(20)
    ->Arg(50)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
