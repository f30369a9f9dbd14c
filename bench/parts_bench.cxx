// Benchmarks of reading a parts file: the largest one accepted (960 different values), written
// as people write them (4k7, 10.2, 470R, a package after the value, a comment now and then),
// from the file and from memory. No display needed.
#include "combination_table.h"
#include "parts_file.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::string parts_path;
std::string parts_bytes;

// One value in one of the forms the file takes, chosen by i.
std::string value_word(std::int32_t tenths, int i) {
    const std::int32_t ohms = tenths / 10, tenth = tenths % 10;
    char word[32];
    if (i % 3 == 1 && ohms >= 1000) // 4k7, written with all its digits: 4k7000
        std::snprintf(word, sizeof word, "%dk%04d", static_cast<int>(tenths / 10000),
                      static_cast<int>(tenths % 10000));
    else if (i % 3 == 2) // 470R0
        std::snprintf(word, sizeof word, "%dR%d", static_cast<int>(ohms), static_cast<int>(tenth));
    else if (tenth)
        std::snprintf(word, sizeof word, "%d.%d", static_cast<int>(ohms), static_cast<int>(tenth));
    else
        std::snprintf(word, sizeof word, "%d", static_cast<int>(ohms));
    return word;
}

// PARTS_MAX different values log-uniform over the whole range, from a fixed seed.
std::string largest_parts_file() {
    std::mt19937 generator(20240607);
    // Tenths of an ohm from 1 ohm to 9.9 megohms, as the kits were written when parts were held so.
    const double TENTHS_MIN = 10, TENTHS_MAX = 99000000;
    std::uniform_real_distribution<double> decades(std::log10(TENTHS_MIN), std::log10(TENTHS_MAX));
    std::set<std::int32_t> values;
    while (values.size() < PARTS_MAX)
        values.insert(static_cast<std::int32_t>(std::pow(10, decades(generator))));
    std::string bytes = "# Approved parts, one reel a line\n";
    int i = 0;
    for (const std::int32_t tenths : values) {
        bytes += value_word(tenths, i) + (i % 2 ? "  0805  x5000\n" : "\n");
        if (++i % 50 == 0)
            bytes += "\n# next cabinet\n";
    }
    return bytes;
}

void check(benchmark::State& state, bool accepted, const std::vector<std::int64_t>& milliohms,
           const std::string& error) {
    if (!accepted)
        state.SkipWithError(error.c_str());
    else if (milliohms.size() != PARTS_MAX)
        state.SkipWithError("not all values read");
}

void BM_ReadPartsFile(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::int64_t> milliohms;
        std::string error;
        const bool accepted = read_parts_file(parts_path.c_str(), milliohms, error);
        benchmark::DoNotOptimize(milliohms.data());
        check(state, accepted, milliohms, error);
    }
}

void BM_ReadPartsText(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::int64_t> milliohms;
        std::string error;
        const bool accepted =
            read_parts_text("parts.txt", parts_bytes.data(), parts_bytes.size(), milliohms, error);
        benchmark::DoNotOptimize(milliohms.data());
        check(state, accepted, milliohms, error);
    }
}

// What choosing the file costs: reading it, holding its values as the set and rebuilding the table
// for the connection (mode 1 series, 0 parallel).
void BM_ReadPartsAndRebuild(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::int64_t> milliohms;
        std::string error;
        const bool accepted = read_parts_file(parts_path.c_str(), milliohms, error);
        check(state, accepted, milliohms, error);
        res_hold_parts(milliohms.data(), static_cast<int>(milliohms.size()));
        res_create_set(PARTS_SET_CODE);
        benchmark::DoNotOptimize(res_create_current_combos(mode));
    }
}

BENCHMARK(BM_ReadPartsFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPartsAndRebuild)->ArgName("series")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPartsText)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    char folder[] = "/tmp/rescombo_parts_bench.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("parts_bench: temporary folder");
        return 1;
    }
    parts_bytes = largest_parts_file();
    parts_path = std::string(folder) + "/parts.txt";
    std::FILE* file = std::fopen(parts_path.c_str(), "wb");
    const bool written =
        file && std::fwrite(parts_bytes.data(), 1, parts_bytes.size(), file) == parts_bytes.size();
    if (file)
        std::fclose(file);
    if (written) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } else {
        std::perror("parts_bench: parts file");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return written ? 0 : 1;
}
