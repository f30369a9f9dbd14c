// Benchmarks of the search for networks of three resistors: one lookup over a set's networks, for
// targets spread over the five decades, with the set's sorted pair tables already built (they are
// built once for each set); and the building of those tables.
#include "combination_table.h"
#include "network_report.h"
#include "pair_tables.h"
#include "query_text.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// The members of a preferred-value set as the program builds it.
std::vector<milliohms> members_of(int eseries_code) {
    res_create_set(eseries_code);
    return res_set_members();
}

// Targets log-uniform from 10 ohms to 1 megohm, from a fixed seed.
std::vector<int> targets() {
    std::mt19937 generator(20240607);
    std::uniform_real_distribution<double> decades(1, 6);
    std::vector<int> list;
    for (int i = 0; i < 256; i++)
        list.push_back(static_cast<int>(std::lround(std::pow(10, decades(generator)))));
    return list;
}

void count_line(const char*, void* context) { ++*static_cast<int*>(context); }

void lookup3(benchmark::State& state, std::vector<milliohms> members, bool series, double tolerance) {
    const typed_decimal typed = written_decimal(tolerance);
    const std::vector<int> list = targets();
    std::size_t next = 0;
    int lines = 0;
    find_networks(members.data(), static_cast<int>(members.size()), series, 1000 * MILLIOHMS_PER_OHM,
                  written_decimal(1),
                  1); // builds the tables
    for (auto _ : state) {
        const network_list found = find_networks(members.data(), static_cast<int>(members.size()), series,
                                                 list[next] * MILLIOHMS_PER_OHM, typed, DEFAULT_RESULT_LIMIT);
        lines += static_cast<int>(found.closest.size());
        next = (next + 1) % list.size();
        benchmark::DoNotOptimize(found.total);
    }
    state.counters["table_MB"] = static_cast<double>(pair_tables_memory()) / (1 << 20);
    benchmark::DoNotOptimize(lines);
}

// The whole report, lines formatted, for the start-up target.
void report3(benchmark::State& state, std::vector<milliohms> members, bool series, double tolerance) {
    int lines = 0;
    for (auto _ : state)
        write_network_report(members.data(), static_cast<int>(members.size()),
                             query_from_text("1234", tolerance, 3.3, series), DEFAULT_RESULT_LIMIT,
                             count_line, &lines);
    benchmark::DoNotOptimize(lines);
}

// A change of set: the sorted pair tables of the new set are built by its first lookup.
void tables3(benchmark::State& state, std::vector<milliohms> members) {
    const std::vector<milliohms> other = {10000, 20000};
    const typed_decimal none = written_decimal(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(find_networks(members.data(), static_cast<int>(members.size()), true,
                                               1000 * MILLIOHMS_PER_OHM, none, 1));
        state.PauseTiming();
        find_networks(other.data(), 2, true, 1000 * MILLIOHMS_PER_OHM, none, 1);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK_CAPTURE(lookup3, E24 / series / 1, members_of(SERIES_E24), true, 1)
    ->Name("BM_Lookup3/E24/series/1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lookup3, E24 / parallel / 1, members_of(SERIES_E24), false, 1)
    ->Name("BM_Lookup3/E24/parallel/1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lookup3, E192 / series / 1, members_of(SERIES_E192), true, 1)
    ->Name("BM_Lookup3/E192/series/1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lookup3, E192 / parallel / 1, members_of(SERIES_E192), false, 1)
    ->Name("BM_Lookup3/E192/parallel/1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lookup3, E192 / series / 0.1, members_of(SERIES_E192), true, 0.1)
    ->Name("BM_Lookup3/E192/series/0.1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lookup3, E192 / parallel / 0.1, members_of(SERIES_E192), false, 0.1)
    ->Name("BM_Lookup3/E192/parallel/0.1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(report3, E192 / series / 1, members_of(SERIES_E192), true, 1)
    ->Name("BM_Report3/E192/series/1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tables3, E192, members_of(SERIES_E192))
    ->Name("BM_Lookup3Tables/E192")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
