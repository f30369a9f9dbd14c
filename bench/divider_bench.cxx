// One divider lookup at the window's defaults (5 V to 3.3 V at 1 %, totals 1k to 1M, the closest
// 100 kept and the rest counted) over each set's members, five decades from 10 ohms.
#include "combination_table.h"
#include "divider_report.h"
#include "query_text.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void discard(const char*, void*) {}

void BM_Divider(benchmark::State& state, int eseries_code) {
    res_create_set(eseries_code);
    const std::vector<std::int64_t> members = res_set_members();
    divider_query query;
    divider_query_of(DIVIDER_DEFAULT_VIN, DIVIDER_DEFAULT_VOUT, DIVIDER_DEFAULT_TOLERANCE_PERCENT,
                     DIVIDER_DEFAULT_TOTAL_MIN, DIVIDER_DEFAULT_TOTAL_MAX,
                     DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT, &query);
    for (auto _ : state)
        write_divider_report(query, members.data(), static_cast<int>(members.size()), DEFAULT_RESULT_LIMIT,
                             discard, nullptr);
    state.counters["pairs"] = static_cast<double>(members.size() * members.size());
}

BENCHMARK_CAPTURE(BM_Divider, E12, SERIES_E12)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Divider, E24, SERIES_E24)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Divider, E96, SERIES_E96)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Divider, E192, SERIES_E192)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
