// E192 over its widest span, 0.1 ohm to 10M, beside today's E192 (10 ohms to 1M), in one run: the
// table's rebuild beside std::sort of the same number of values, a pair lookup, networks of three
// at 1 % and of four at 0.01 %, and the divider. Targets are log-uniform over each set's own
// decades, from a fixed seed, so that both sets are asked what their users would ask.
#include "combination_table.h"
#include "divider_report.h"
#include "lookup_report.h"
#include "network4_search.h"
#include "network_search.h"
#include "pair_search.h"
#include "query_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

const value_span TODAY = DEFAULT_SPAN;
// Both ends are powers of ten in ohms: 10^-1 is 0.1 ohm and 10^7 is 10M, so this span covers eight
// decades.
const value_span WIDEST = {-1, 7};

// Replaces the program-wide current set as a side effect, then returns the members in a vector of
// the caller's own. A benchmark that uses the current set must therefore select its span itself
// and not rely on what ran before.
std::vector<milliohms> members_of(value_span span) {
    res_create_set(SERIES_E192, span);
    return res_set_members();
}

// Draws the exponent uniformly, not the resistance, so each decade is equally likely. The
// generator is seeded anew on every call, so a span gets the same 256 targets each time the
// library calls a benchmark function again to settle its iteration count.
std::vector<milliohms> targets(value_span span) {
    std::mt19937 generator(20261218);
    std::uniform_real_distribution<double> decades(span.lower_power, span.upper_power);
    std::vector<milliohms> list;
    for (int i = 0; i < 256; i++)
        list.push_back(std::llround(std::pow(10, decades(generator)) * MILLIOHMS_PER_OHM));
    return list;
}

void BM_TableRebuild(benchmark::State& state, value_span span) {
    for (auto _ : state) {
        // Selecting the set is inside the loop, so its cost is part of the measured rebuild.
        res_create_set(SERIES_E192, span);
        benchmark::DoNotOptimize(res_create_current_combos(1));
    }
    state.counters["combinations"] = res_current_set_count();
}

// std::sort of as many doubles as the table has combinations, the values of its pairs in build order.
void BM_SortOfTheSameValues(benchmark::State& state, value_span span) {
    std::vector<milliohms> set = members_of(span);
    set.insert(set.begin(), 0); // the empty position
    std::vector<double> values;
    // Starting k at j takes each unordered pair once, a value with itself included. With the
    // leading 0, n members give (n + 1)(n + 2) / 2 sums: members a and b give 0, a, b, 2a, a + b
    // and 2b, six in all.
    for (std::size_t j = 0; j < set.size(); j++)
        for (std::size_t k = j; k < set.size(); k++)
            values.push_back(static_cast<double>(set[j] + set[k]));
    std::vector<double> sorted;
    for (auto _ : state) {
        // Restores the build order before each sort; without it every pass after the first would
        // sort data already in order. The copy is timed along with the sort.
        sorted = values;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["values"] = static_cast<double>(values.size());
}

void BM_PairLookup(benchmark::State& state, value_span span) {
    // The table is built before the loop and stays untimed; the lookups below reach it through
    // res_table().
    res_create_set(SERIES_E192, span);
    res_create_current_combos(1);
    const std::vector<milliohms> list = targets(span);
    std::vector<pair_result> pairs;
    std::size_t next = 0;
    for (auto _ : state) {
        find_pairs(*res_table(),
                   lookup_query(list[next], "", written_decimal(0.1), written_decimal(3.3), true), pairs);
        // Wraps after the last target, so iteration 256 asks for target 0 again. A run of fewer
        // iterations covers only the start of the list.
        next = (next + 1) % list.size();
        benchmark::DoNotOptimize(pairs.data());
    }
}

void BM_Three(benchmark::State& state, value_span span) {
    const std::vector<milliohms> members = members_of(span);
    const std::vector<milliohms> list = targets(span);
    const int count = static_cast<int>(members.size());
    // Runs outside the loop, so the first timed search doesn't carry this one-time cost.
    find_networks(members.data(), count, true, list[0], written_decimal(1), 1); // builds the tables
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            find_networks(members.data(), count, true, list[next], written_decimal(1), 100).total);
        next = (next + 1) % list.size();
    }
}

void BM_Four(benchmark::State& state, value_span span) {
    const std::vector<milliohms> members = members_of(span);
    const std::vector<milliohms> list = targets(span);
    const int count = static_cast<int>(members.size());
    find_networks4(members.data(), count, true, list[0], written_decimal(0.01), 1); // builds the tables
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            find_networks4(members.data(), count, true, list[next], written_decimal(0.01), 100).total);
        next = (next + 1) % list.size();
    }
    // Read after the searches and divided by 2^20, so 3145728 is shown as 3.
    state.counters["search_MB"] = static_cast<double>(network4_search_memory()) / (1 << 20);
}

// Takes the report's text and drops it, which keeps output costs out of the divider's time.
void discard(const char*, void*) {}

void BM_Divider(benchmark::State& state, value_span span) {
    const std::vector<milliohms> members = members_of(span);
    // The query comes from the same defaults for both spans, so the two divider figures differ
    // only by the set searched.
    divider_query query;
    divider_query_of(DIVIDER_DEFAULT_VIN, DIVIDER_DEFAULT_VOUT, DIVIDER_DEFAULT_TOLERANCE_PERCENT,
                     DIVIDER_DEFAULT_TOTAL_MIN, DIVIDER_DEFAULT_TOTAL_MAX,
                     DIVIDER_DEFAULT_PART_TOLERANCE_PERCENT, &query);
    for (auto _ : state)
        write_divider_report(query, members.data(), static_cast<int>(members.size()), DEFAULT_RESULT_LIMIT,
                             discard, nullptr);
}

BENCHMARK_CAPTURE(BM_TableRebuild, E192, TODAY)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TableRebuild, E192Widest, WIDEST)->Unit(benchmark::kMillisecond);
// Registered for the widest span only; its counterpart is the rebuild of that span just above.
BENCHMARK_CAPTURE(BM_SortOfTheSameValues, E192Widest, WIDEST)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PairLookup, E192, TODAY)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PairLookup, E192Widest, WIDEST)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Three, E192, TODAY)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Three, E192Widest, WIDEST)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Four, E192, TODAY)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Four, E192Widest, WIDEST)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Divider, E192, TODAY)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Divider, E192Widest, WIDEST)->Unit(benchmark::kMillisecond);

} // namespace

// Stands outside the unnamed namespace because it defines main, which must be global.
BENCHMARK_MAIN();
