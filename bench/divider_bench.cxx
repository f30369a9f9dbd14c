// One divider lookup at the window's defaults (5 V to 3.3 V at 1 %, totals 1k to 1M, the closest
// 100 kept and the rest counted) over each set's members, five decades from 10 ohms.
#include "divider_report.h"
#include "member_lists.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void discard(const char*, void*) {}

void BM_Divider(benchmark::State& state, const std::string& set) {
    const std::vector<std::int32_t> members = member_list(set);
    divider_query query;
    read_divider_query(DIVIDER_DEFAULT_VIN, DIVIDER_DEFAULT_VOUT, DIVIDER_DEFAULT_TOLERANCE_PERCENT,
                       DIVIDER_DEFAULT_TOTAL_MIN, DIVIDER_DEFAULT_TOTAL_MAX,
                       DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT, query);
    for (auto _ : state)
        write_divider_report(query, members.data(), static_cast<int>(members.size()), DEFAULT_RESULT_LIMIT,
                             discard, nullptr);
    state.counters["pairs"] = static_cast<double>(members.size() * members.size());
}

BENCHMARK_CAPTURE(BM_Divider, E12, std::string("E12"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Divider, E24, std::string("E24"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Divider, E96, std::string("E96"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Divider, E192, std::string("E192"))->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
