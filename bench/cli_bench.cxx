// The real rescombo-cli from the outside, as a script runs it:
//  - one E24 lookup, from the exec of the program to its exit, beside the same for /bin/true;
//  - --import of a file of targets (log-uniform from 10 ohms to 1 megohm, fixed seed) in the
//    union of E24 and E96, parallel, 0.1 %, to /dev/null: the time and the peak resident memory,
//    at two sizes, so that memory that grows with the number of targets shows;
//  - with RESCOMBO_BASE_CLI naming another build's rescombo-cli (an older commit's), the import of
//    100,000 targets by both in turn, and the ratio of their processor times: the load of a shared
//    machine falls on both alike.
//
//   [RESCOMBO_BASE_CLI=path] cli_bench [Google Benchmark options]
#include "targets_file.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string work_folder;

struct finished_run {
    bool ok = false;
    long peak_resident_kb = 0;
    double cpu_ms = 0; // user and system time: what the run costs apart from the machine's load
};

double milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// Runs the program to its end with standard output into output_path, waiting without polling.
finished_run run_program(const std::vector<std::string>& arguments, const char* output_path = "/dev/null",
                         const char* program = RESCOMBO_CLI_BINARY) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_path, O_WRONLY | O_TRUNC | O_CREAT,
                                     0644);
    pid_t pid = -1;
    finished_run run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        run.ok = wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.peak_resident_kb = usage.ru_maxrss;
        run.cpu_ms = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

void BM_CliOneLookup(benchmark::State& state) {
    double cpu_ms = 0;
    for (auto _ : state) {
        const finished_run run = run_program({"1200"});
        if (!run.ok) {
            state.SkipWithError("rescombo-cli 1200 failed");
            break;
        }
        cpu_ms += run.cpu_ms;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu_ms, benchmark::Counter::kAvgIterations);
}

// The machine's own cost of starting and ending a process, for comparison: /bin/true.
void BM_ExecReference(benchmark::State& state) {
    double cpu_ms = 0;
    for (auto _ : state) {
        const finished_run run = run_program({}, "/dev/null", "/bin/true");
        if (!run.ok) {
            state.SkipWithError("/bin/true failed");
            break;
        }
        cpu_ms += run.cpu_ms;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu_ms, benchmark::Counter::kAvgIterations);
}

long count_lines(const std::string& path) {
    long lines = 0;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        for (int c; (c = std::getc(file)) != EOF;)
            lines += c == '\n';
        std::fclose(file);
    }
    return lines;
}

// The import the figures are for: union, parallel, 0.1 %.
std::vector<std::string> import_arguments(const std::string& targets) {
    return {"--eseries", "E24+E96", "--connection", "parallel", "--tolerance", "0.1", "--import", targets};
}

void BM_CliImport(benchmark::State& state) {
    const std::string targets = work_folder + "/targets_" + std::to_string(state.range(0)) + ".txt";
    if (!write_targets_file(targets, static_cast<int>(state.range(0)))) {
        state.SkipWithError("the targets file could not be written");
        return;
    }
    const std::vector<std::string> arguments = import_arguments(targets);
    // The report's size, once, outside the measured runs.
    const std::string report = work_folder + "/report.txt";
    run_program(arguments, report.c_str());
    const long lines = count_lines(report);
    std::remove(report.c_str());

    long peak_kb = 0;
    double cpu_ms = 0;
    for (auto _ : state) {
        const finished_run run = run_program(arguments);
        if (!run.ok) {
            state.SkipWithError("rescombo-cli --import failed");
            break;
        }
        peak_kb = run.peak_resident_kb;
        cpu_ms += run.cpu_ms;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu_ms, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_mb"] = static_cast<double>(peak_kb) / 1024;
    state.counters["lines"] = static_cast<double>(lines);
    std::remove(targets.c_str());
}

void BM_CliImportAgainstBase(benchmark::State& state, const std::string& base_program) {
    const std::string targets = work_folder + "/targets_" + std::to_string(state.range(0)) + ".txt";
    if (!write_targets_file(targets, static_cast<int>(state.range(0)))) {
        state.SkipWithError("the targets file could not be written");
        return;
    }
    const std::vector<std::string> arguments = import_arguments(targets);
    double cpu_ms = 0;
    double base_cpu_ms = 0;
    for (auto _ : state) {
        const finished_run run = run_program(arguments);
        const finished_run base = run_program(arguments, "/dev/null", base_program.c_str());
        if (!run.ok || !base.ok) {
            state.SkipWithError(run.ok ? "the base build's rescombo-cli --import failed"
                                       : "rescombo-cli --import failed");
            break;
        }
        cpu_ms += run.cpu_ms;
        base_cpu_ms += base.cpu_ms;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu_ms, benchmark::Counter::kAvgIterations);
    state.counters["base_cpu_ms"] = benchmark::Counter(base_cpu_ms, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ratio"] = base_cpu_ms > 0 ? cpu_ms / base_cpu_ms : 0;
    std::remove(targets.c_str());
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    char folder[] = "/tmp/rescombo_cli_bench.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("cli_bench: temporary folder");
        return 1;
    }
    work_folder = folder;
    benchmark::RegisterBenchmark("BM_ExecReference", BM_ExecReference)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_CliOneLookup", BM_CliOneLookup)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_CliImport", BM_CliImport)
        ->Arg(10000)
        ->Arg(100000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    const char* base_program = std::getenv("RESCOMBO_BASE_CLI");
    if (base_program && *base_program)
        benchmark::RegisterBenchmark("BM_CliImportAgainstBase", BM_CliImportAgainstBase,
                                     std::string(base_program))
            ->Arg(100000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rmdir(folder);
    return 0;
}
