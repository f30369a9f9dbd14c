#!/usr/bin/env python3
"""Runs the core benchmarks that two builds share, each build in turn, and prints the ratio of their
processor times (this build's over the base's), medians of the rounds.

    compare_builds.py BASE_BENCH_DIR THIS_BENCH_DIR [ROUNDS] [REPETITIONS]

Each directory holds a build's benchmark programs (build-bench/bench). The builds take turns, a
round at a time, so that a machine shared with other work slows both alike.
"""
import json
import statistics
import subprocess
import sys
import tempfile

PROGRAMS = ["rescombo_bench", "network_bench", "network4_bench", "divider_bench", "parts_bench"]
# Timings of the toolkit and of files, not of the engine.
LEFT_OUT = ("BM_AddLine", "BM_Copy", "BM_Save", "BM_StdSortReference")


def names(program):
    listed = subprocess.run([program, "--benchmark_list_tests"], capture_output=True, text=True, check=True)
    return set(listed.stdout.split())


def cpu_medians(program, shared, repetitions):
    pattern = "^(" + "|".join(sorted(shared)) + ")$"
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([program, "--benchmark_filter=" + pattern,
                        "--benchmark_repetitions=%d" % repetitions,
                        "--benchmark_report_aggregates_only=true",
                        "--benchmark_out=" + out.name, "--benchmark_out_format=json"],
                       stdout=subprocess.DEVNULL, check=True)
        report = json.load(open(out.name))
    return {b["run_name"]: b["cpu_time"] for b in report["benchmarks"] if b.get("aggregate_name") == "median"}


def main():
    base_dir, this_dir = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    repetitions = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    worst = 0.0
    for name in PROGRAMS:
        base, this = base_dir + "/" + name, this_dir + "/" + name
        shared = {n for n in names(base) & names(this) if not n.startswith(LEFT_OUT)}
        if not shared:
            continue
        ratios = {}
        for _ in range(rounds):
            before = cpu_medians(base, shared, repetitions)
            after = cpu_medians(this, shared, repetitions)
            for run in before.keys() & after.keys():
                ratios.setdefault(run, []).append(after[run] / before[run])
        for run in sorted(ratios):
            ratio = statistics.median(ratios[run])
            worst = max(worst, ratio)
            print("  %-50s %5.2f x" % (run, ratio), flush=True)
    print("  the largest ratio: %.2f x" % worst)


if __name__ == "__main__":
    main()
