// The fewest values of E24 at 1 %, either connection, for random targets log-uniform from 10 ohms
// to 1 megohm (fixed seed): the solver in process, each case once, in processor time. 1000 targets
// are given --seconds 60; the others end long before their limit. Counters: proven (1 or 0), the
// values found, the solver's bound, the gap, and the peak resident memory of the process.
//
//   fewest_bench [Google Benchmark options]
#include "combination_table.h"
#include "fewest_solver.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

const typed_decimal ONE_PERCENT = {false, false, false, 1, 0};

std::vector<fewest_target> random_targets(int count) {
    std::mt19937 generator(20240607);
    std::uniform_real_distribution<double> decades(1, 6);
    std::vector<fewest_target> targets;
    for (int i = 0; i < count; i++)
        targets.push_back({std::lround(std::pow(10, decades(generator))) * MILLIOHMS_PER_OHM, ONE_PERCENT});
    return targets;
}

const double SECONDS = 60;

double peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_Fewest(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    res_create_set(SERIES_E24);
    const fewest_problem problem{res_set_members(), {}, {true, true}, random_targets(count)};
    fewest_answer answer{};
    for (auto _ : state)
        answer = find_fewest_values(problem, SECONDS);
    const double found = static_cast<double>(answer.chosen_milliohms.size());
    state.counters["proven"] = answer.proven;
    state.counters["values"] = found;
    state.counters["bound"] = answer.values_bound;
    state.counters["gap_percent"] = found > 0 ? (found - answer.values_bound) / found * 100 : 0;
    state.counters["peak_mb"] = peak_megabytes();
}

BENCHMARK(BM_Fewest)->Arg(20)->Arg(50)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
