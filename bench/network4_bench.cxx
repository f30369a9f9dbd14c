// Benchmarks of the search for networks of four resistors: one lookup, the closest 100 listed and
// every network within the tolerance counted, for targets spread over the five decades, with the
// set's sorted pair tables already built (they are built once for each set).
#include "best_search.h"
#include "combination_table.h"
#include "network4_search.h"
#include "query_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

std::vector<milliohms> in_milliohms(const std::vector<std::int32_t>& tenths) {
    std::vector<milliohms> members;
    for (std::int32_t t : tenths)
        members.push_back(t * MILLIOHMS_PER_TENTH);
    return members;
}

// The members of a preferred-value set as the program builds it.
std::vector<milliohms> members_of(int eseries_code) {
    res_create_set(eseries_code);
    return res_set_members();
}

// Sixty parts as a drawer holds them: three significant digits, log-uniform from 1 ohm to 1 megohm,
// from a fixed seed.
std::vector<milliohms> sixty_parts() {
    std::mt19937 generator(20261216);
    std::uniform_real_distribution<double> decades(0, 6);
    std::vector<std::int32_t> tenths;
    while (tenths.size() < 60) {
        const double ohms = std::pow(10, decades(generator));
        const double step = std::pow(10, std::floor(std::log10(ohms)) - 2);
        const auto value = static_cast<std::int32_t>(std::lround(std::round(ohms / step) * step * 10));
        if (std::find(tenths.begin(), tenths.end(), value) == tenths.end())
            tenths.push_back(value);
    }
    std::sort(tenths.begin(), tenths.end());
    return in_milliohms(tenths);
}

// Targets log-uniform from 10 ohms to 1 megohm, from a fixed seed.
std::vector<milliohms> targets() {
    std::mt19937 generator(20240607);
    std::uniform_real_distribution<double> decades(1, 6);
    std::vector<milliohms> list;
    for (int i = 0; i < 256; i++)
        list.push_back(std::lround(std::pow(10, decades(generator))) * MILLIOHMS_PER_OHM);
    return list;
}

void lookup4(benchmark::State& state, std::vector<milliohms> members, bool series, double tolerance) {
    const typed_decimal typed = written_decimal(tolerance);
    const std::vector<milliohms> list = targets();
    const int count = static_cast<int>(members.size());
    std::size_t next = 0;
    find_networks4(members.data(), count, series, 1000 * MILLIOHMS_PER_OHM, written_decimal(1),
                   1); // builds the tables
    for (auto _ : state) {
        const network4_list found = find_networks4(members.data(), count, series, list[next], typed, 100);
        next = (next + 1) % list.size();
        benchmark::DoNotOptimize(found.total);
    }
    state.counters["search_MB"] = static_cast<double>(network4_search_memory()) / (1 << 20);
}

// The widest case: nearly every network near the target has an idle part.
void wide4(benchmark::State& state, std::vector<milliohms> members, bool series, double tolerance) {
    const typed_decimal typed = written_decimal(tolerance);
    const int count = static_cast<int>(members.size());
    find_networks4(members.data(), count, series, 1000 * MILLIOHMS_PER_OHM, written_decimal(1),
                   1); // builds the tables
    for (auto _ : state)
        benchmark::DoNotOptimize(
            find_networks4(members.data(), count, series, 1234 * MILLIOHMS_PER_OHM, typed, 100).total);
}

// The Best report's search: the closest three of one to four members, both connections.
void best(benchmark::State& state, std::vector<milliohms> members, double tolerance) {
    const typed_decimal typed = written_decimal(tolerance);
    const std::vector<milliohms> list = targets();
    const int count = static_cast<int>(members.size());
    std::size_t next = 0;
    find_networks4(members.data(), count, true, 1000 * MILLIOHMS_PER_OHM, written_decimal(1),
                   1); // builds the tables
    for (auto _ : state) {
        const best_blocks found = find_best(members.data(), count, list[next], typed, BEST_DEFAULT_LIMIT);
        next = (next + 1) % list.size();
        benchmark::DoNotOptimize(found.block[3].size());
    }
}

// A watcher that never says stop: what asking it costs a search, beside the same search unwatched.
class never_stop : public search_progress {
public:
    bool carry_on(double) override { return true; }
};

void watched4(benchmark::State& state, bool watched) {
    const std::vector<milliohms> members = members_of(SERIES_E192);
    const int count = static_cast<int>(members.size());
    const typed_decimal one = written_decimal(1);
    never_stop watcher;
    find_networks4(members.data(), count, true, 1000 * MILLIOHMS_PER_OHM, one, 1); // builds the tables
    for (auto _ : state)
        benchmark::DoNotOptimize(find_networks4(members.data(), count, true, 4700 * MILLIOHMS_PER_OHM, one,
                                                100, watched ? &watcher : nullptr)
                                     .total);
}

} // namespace

// Side by side in one run, so that a loaded machine weighs on both alike.
BENCHMARK_CAPTURE(watched4, none, false)
    ->Name("BM_Lookup4Progress/E192/1/none")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(watched4, watched, true)
    ->Name("BM_Lookup4Progress/E192/1/watched")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wide4, E192 / series / 10, members_of(SERIES_E192), true, 10)
    ->Name("BM_Lookup4Wide/E192/series/10")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wide4, E192 / parallel / 10, members_of(SERIES_E192), false, 10)
    ->Name("BM_Lookup4Wide/E192/parallel/10")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(best, E24 / 0.1, members_of(SERIES_E24), 0.1)
    ->Name("BM_Best/E24/0.1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(best, E192 / 0.01, members_of(SERIES_E192), 0.01)
    ->Name("BM_Best/E192/0.01")
    ->Unit(benchmark::kMillisecond);

#define LOOKUP4(set, members, connection, series, tolerance)                                                 \
    BENCHMARK_CAPTURE(lookup4, set, members, series, tolerance)                                              \
        ->Name("BM_Lookup4/" #set "/" #connection "/" #tolerance)                                            \
        ->Unit(benchmark::kMillisecond)

LOOKUP4(E12, members_of(SERIES_E12), series, true, 1);
LOOKUP4(E12, members_of(SERIES_E12), parallel, false, 1);
LOOKUP4(E24, members_of(SERIES_E24), series, true, 0.1);
LOOKUP4(E24, members_of(SERIES_E24), parallel, false, 0.1);
LOOKUP4(E96, members_of(SERIES_E96), series, true, 0.1);
LOOKUP4(E96, members_of(SERIES_E96), parallel, false, 0.1);
LOOKUP4(E192, members_of(SERIES_E192), series, true, 0.01);
LOOKUP4(E192, members_of(SERIES_E192), parallel, false, 0.01);
LOOKUP4(Parts60, sixty_parts(), series, true, 0.05);
LOOKUP4(Parts60, sixty_parts(), parallel, false, 0.05);

BENCHMARK_MAIN();
