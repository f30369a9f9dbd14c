// Benchmarks of the paths whose cost grows with the table or the log: rebuilding and sorting the
// combination table, appending to a full log, one lookup, a batch import, saving and copying. They
// run on the program's own widgets, built as start-up builds them, on a private X server.
#include "background_run.h"
#include "browser_log.h"
#include "combination_table.h"
#include "forms.h"
#include "import_action.h"
#include "import_file.h"
#include "lookup_action.h"
#include "lookup_report.h"
#include "program_window.h"
#include "query_text.h"
#include "resistors_selection.h"
#include "set_holding.h"
#include "set_selection.h"
#include "target_value.h"
#include "targets_file.h"
#include "work_in_hand.h"
#include "xvfb_server.h"

#include <FL/Fl.H>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Log files and import files go into a folder of their own.
std::string work_folder;

const int SERIES = 1;
const int PARALLEL = 0;

// A result line as a lookup writes it.
const char TYPICAL_LINE[] = "   1000       200     1200.0   err=  0.00%    7.56mW   1.51mW";

struct table_case {
    const char* name;
    int code;
    int mode;
    double tolerance_percent;
};

const table_case TABLE_CASES[] = {
    {"E24/series", SERIES_E24, SERIES, 1},         {"E24/parallel", SERIES_E24, PARALLEL, 1},
    {"union/series", SERIES_E24_E96, SERIES, 0.1}, {"union/parallel", SERIES_E24_E96, PARALLEL, 0.1},
    {"E192/series", SERIES_E192, SERIES, 0.1},     {"E192/parallel", SERIES_E192, PARALLEL, 0.1}};

// The sets whose rebuild is held against std::sort of the same values.
const table_case SORT_REFERENCE_CASES[] = {{"union", SERIES_E24_E96, PARALLEL, 0.1},
                                           {"E192", SERIES_E192, PARALLEL, 0.1}};

// Puts the main window into the state a user reaches with the series menu, the connection buttons
// and the tolerance field, and builds the table for it.
void use_table(int code, int mode, double tolerance_percent) {
    last_selected_series = code;
    button_series->value(mode == SERIES);
    button_parallel->value(mode != SERIES);
    tolerance->value(tolerance_percent);
    v_app->value(3.3);
    res_create_set(code);
    res_create_current_combos(mode);
}

// Fills the log to its cap, then lets the toolkit repaint, as the event loop does between two
// user actions: the measured calls start from a window with nothing left to redraw.
void fill_log() {
    while (central_log->lines() < browser_log::LINE_MAX)
        central_log->add_line(TYPICAL_LINE);
    settle();
}

// One combination as the reference sorts it: the order key of its exact value and its members.
struct keyed_pair {
    std::uint64_t key;
    milliohms r1;
    milliohms r2; // 0 for the empty position
    bool series;
};

exact_value value_of(const keyed_pair& p) {
    if (p.series)
        return in_series(exact_member(p.r1), exact_member(p.r2));
    if (p.r2 == 0)
        return exact_member(p.r1);
    return in_parallel(exact_member(p.r1), exact_member(p.r2));
}

// Ascending exact value: the keys, and the values themselves where keys tie inexactly.
bool keyed_before(const keyed_pair& a, const keyed_pair& b) {
    if (a.key != b.key)
        return a.key < b.key;
    return (a.key & 1) && compare(value_of(a), value_of(b)) < 0;
}

// The combinations in the order the table is generated, before sorting.
std::vector<keyed_pair> unsorted_values(int code, int mode) {
    res_create_set(code);
    const int n = res_set_size();
    std::vector<milliohms> members(n);
    for (int i = 0; i < n; i++)
        members[i] = res_set_milliohms(i);
    members[0] = mode == SERIES ? 0 : PARALLEL_EMPTY_POSITION * MILLIOHMS_PER_OHM;
    std::vector<keyed_pair> values;
    for (int j = 0; j < n; j++)
        for (int k = j; k < n; k++) {
            keyed_pair p = {0, members[k], j == 0 && mode != SERIES ? 0 : members[j], mode == SERIES};
            p.key = order_key(value_of(p));
            values.push_back(p);
        }
    return values;
}

void BM_Rebuild(benchmark::State& state, int code, int mode) {
    for (auto _ : state) {
        res_create_set(code);
        benchmark::DoNotOptimize(res_create_current_combos(mode));
    }
}

void BM_StdSortReference(benchmark::State& state, const table_case& c) {
    const std::vector<keyed_pair> values = unsorted_values(c.code, c.mode);
    std::vector<keyed_pair> work(values.size());
    for (auto _ : state) {
        std::copy(values.begin(), values.end(), work.begin());
        std::sort(work.begin(), work.end(), keyed_before);
        benchmark::DoNotOptimize(work.data());
    }
    // The reference sorts the very values the engine sorts.
    res_create_set(c.code);
    res_create_current_combos(c.mode);
    for (int i = 0; i < res_current_set_count(); i++)
        if (compare(res_get_value(i), value_of(work[i])) != 0) {
            state.SkipWithError("the reference values differ from the table");
            break;
        }
    state.counters["values"] = static_cast<double>(values.size());
}

void BM_AddLineAtCap(benchmark::State& state) {
    fill_log();
    for (auto _ : state)
        central_log->add_line(TYPICAL_LINE);
}

// The same append, scrolled with the toolkit's own scroll-to-line.
void BM_AddLineAtCap_Bottomline(benchmark::State& state) {
    fill_log();
    for (auto _ : state) {
        main_log->remove(1);
        main_log->add(TYPICAL_LINE);
        main_log->bottomline(browser_log::LINE_MAX);
    }
}

// A target just inside the top of the table (the open pair of a parallel table left aside): the
// worst case for a walk from the start.
int target_near_top() {
    int top = res_current_set_count() - 1;
    if (res_get_current(top) >= PARALLEL_EMPTY_POSITION)
        top--;
    return static_cast<int>(res_get_current(top) * 0.99);
}

void BM_Lookup(benchmark::State& state, const table_case& c) {
    use_table(c.code, c.mode, c.tolerance_percent);
    fill_log();
    const std::string target = std::to_string(target_near_top());
    input_target->value(target.c_str());
    for (auto _ : state)
        button_go(go_button);
    state.SetLabel("target " + target);
}

std::string import_file(int count) {
    const std::string path = work_folder + "/targets_" + std::to_string(count) + ".txt";
    write_targets_file(path, count);
    return path;
}

void count_line(const char*, void* context) { ++*static_cast<long*>(context); }

void count_report_lines(long ohms, const char* /*label*/, void* context) {
    const lookup_query query = query_from_text(std::to_string(ohms).c_str(), tolerance->value(),
                                               v_app->value(), button_series->value() == 1);
    write_lookup_report(*res_table(), query, count_line, context);
}

void BM_Import(benchmark::State& state) {
    use_table(SERIES_E24_E96, PARALLEL, 0.1);
    fill_log();
    const std::string path = import_file(static_cast<int>(state.range(0)));
    long lines = 0;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        import_summary summary;
        read_import_file(file, count_report_lines, &lines, summary);
        std::fclose(file);
    }
    for (auto _ : state)
        fc_callback(path.c_str());
    state.counters["log_lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * lines);
}

// The longest the window's event loop went unserved while long work ran: a timer due every 5 ms
// notes the time since it last ran (the 5 ms included), from the press of Go or the import's start
// to the last report in the log.
struct loop_gap_probe {
    std::chrono::steady_clock::time_point last;
    double longest_ms = 0;
};

const double PROBE_SECONDS = 0.005;

void probe_tick(void* data) {
    loop_gap_probe& probe = *static_cast<loop_gap_probe*>(data);
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    probe.longest_ms =
        std::max(probe.longest_ms, std::chrono::duration<double, std::milli>(now - probe.last).count());
    probe.last = now;
    Fl::repeat_timeout(PROBE_SECONDS, probe_tick, data);
}

// Starts the work as the window does, with the window's own foreground limit, and serves the event
// loop until the work has ended.
void measure_loop_gap(benchmark::State& state, const std::function<void()>& start) {
    set_foreground_limit(FOREGROUND_LIMIT);
    loop_gap_probe probe;
    for (auto _ : state) {
        probe.last = std::chrono::steady_clock::now();
        Fl::add_timeout(PROBE_SECONDS, probe_tick, &probe);
        start();
        while (work_running())
            Fl::wait(1.0);
        Fl::remove_timeout(probe_tick, &probe);
    }
    set_foreground_limit(std::chrono::hours(1));
    state.counters["longest_gap_ms"] = probe.longest_ms;
}

void BM_LoopGap_Lookup4E192(benchmark::State& state) {
    use_table(SERIES_E192, SERIES, 1);
    tolerance->input.value("1");
    select_resistors(4);
    input_target->value("1234");
    measure_loop_gap(state, [] { go_button->do_callback(); });
    select_resistors(2);
}

void BM_LoopGap_ImportUnion(benchmark::State& state) {
    use_table(SERIES_E24_E96, PARALLEL, 0.1);
    tolerance->input.value("0.1");
    fill_log();
    const std::string path = import_file(static_cast<int>(state.range(0)));
    measure_loop_gap(state, [&path] { fc_callback(path.c_str()); });
}

// The same import as the window ran it before long work went to a worker thread: run() straight
// into the log on the toolkit's thread. BM_Import's processor time against this one's is what the
// thread and the queue of whole reports cost.
void BM_ImportOnToolkitThread(benchmark::State& state) {
    use_table(SERIES_E24_E96, PARALLEL, 0.1);
    fill_log();
    request r;
    std::string error;
    if (!window_request(&r, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    r.import = true;
    r.import_path = import_file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        held_set set = set_in_force();
        log_sink sink;
        run_result result;
        run(r, set, sink, &result, &error);
        central_log->add_line(import_summary_line(result.summary).c_str());
    }
}

void BM_Save(benchmark::State& state) {
    fill_log();
    // The log file goes into the working directory.
    char kept[4096];
    if (!getcwd(kept, sizeof kept) || chdir(work_folder.c_str()) != 0) {
        state.SkipWithError("no working directory to save in");
        return;
    }
    const char* name = nullptr;
    for (auto _ : state) {
        name = central_log->write_log();
        if (!name) {
            state.SkipWithError("the log file could not be written");
            break;
        }
    }
    if (name)
        std::remove(name);
    if (chdir(kept) != 0)
        state.SkipWithError("could not return to the working directory");
}

void BM_Copy(benchmark::State& state) {
    const int COPIED = 1000;
    fill_log();
    main_log->deselect();
    for (int line = browser_log::LINE_MAX - COPIED + 1; line <= browser_log::LINE_MAX; line++)
        main_log->select(line);
    for (auto _ : state)
        central_log->paste_selected();
    if (central_log->clipboard_lines() != COPIED)
        state.SkipWithError("not every selected line was copied");
    main_log->deselect();
}

void register_benchmarks() {
    for (const table_case& c : TABLE_CASES)
        benchmark::RegisterBenchmark((std::string("BM_Rebuild/") + c.name).c_str(), BM_Rebuild, c.code,
                                     c.mode)
            ->Unit(benchmark::kMillisecond);
    for (const table_case& c : SORT_REFERENCE_CASES)
        benchmark::RegisterBenchmark((std::string("BM_StdSortReference/") + c.name).c_str(),
                                     BM_StdSortReference, c)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_AddLineAtCap", BM_AddLineAtCap)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_AddLineAtCap_Bottomline", BM_AddLineAtCap_Bottomline)
        ->Unit(benchmark::kMicrosecond);
    for (const table_case& c : TABLE_CASES)
        benchmark::RegisterBenchmark((std::string("BM_Lookup/") + c.name).c_str(), BM_Lookup, c)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Import", BM_Import)
        ->Arg(1000)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_ImportOnToolkitThread", BM_ImportOnToolkitThread)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_LoopGap/Lookup4E192", BM_LoopGap_Lookup4E192)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_LoopGap/ImportUnion", BM_LoopGap_ImportUnion)
        ->Arg(10000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_Save", BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Copy", BM_Copy)->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    xvfb_server server;
    if (!server.start(false)) {
        std::fprintf(stderr, "%s\n", server.error().c_str());
        return 1;
    }
    char folder[] = "/tmp/rescombo_bench.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("rescombo_bench: temporary folder");
        return 1;
    }
    work_folder = folder;
    build_program_windows(true);
    register_benchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
