/*
 * Carries one search from the request to the printed report and returns the exit status. The
 * values come from a parts file or an E-series and the targets from a board, a list or the command
 * line; together they form the problem given to find_fewest_values. A search_watch passes progress
 * out of the search and the stop signal into it. The reading helpers print their own errors, so
 * run_fewest only returns 1 when one of them fails.
 */
#include "fewest_run.h"

#include "bom_file.h"
#include "combination_table.h"
#include "fewest_list.h"
#include "parts_file.h"
#include "progress_line.h"
#include "set_holding.h"
#include "span_text.h"
#include "standard_output.h"
#include "stop_signal.h"
#include "target_list.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Flushes standard output first, so that the error follows whatever was already written there. The
// 1 it returns is the exit status, which lets run_fewest end with this call.
int file_failure(const std::string& message) {
    flush_standard_output();
    std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, message.c_str());
    return 1;
}

// boards/parts.csv gives parts.csv. Only / counts as a separator, and a path without one comes
// back whole.
std::string file_name_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The set's name: the E-series' own (E24+E96 for the union) with its span when not the usual one,
// or the parts file's.
std::string set_name_of(const fewest_request& request) {
    if (request.parts)
        return file_name_of(request.parts_path);
    const std::string name = eseries_name(request.eseries_code);
    return request.span == DEFAULT_SPAN ? name : name + " " + span_text(request.span);
}

bool read_values(const std::string& path, std::vector<std::int64_t>& milliohms) {
    std::string error;
    if (read_parts_file(path.c_str(), milliohms, error))
        return true;
    file_failure(error);
    return false;
}

// A board's resistors: its summary goes to standard error at once, before the search.
bool read_board(const fewest_request& request, target_list& list) {
    bom_read read;
    std::string error;
    if (!read_bom_file(request.bom_path, read, &error)) {
        file_failure(error);
        return false;
    }
    for (const std::string& line : bom_summary_lines(read))
        std::fprintf(stderr, "%s\n", line.c_str());
    for (const bom_target& target : read.targets)
        list.targets.push_back({target.references, target.milliohms, false, {}});
    return true;
}

// A board comes before an imported list, and the typed targets are used when there is neither.
// When it returns false the error has already been printed.
bool read_targets(const fewest_request& request, target_list& list) {
    if (request.bom)
        return read_board(request, list);
    if (!request.import) {
        for (std::int64_t milliohms : request.target_milliohms)
            list.targets.push_back({"", milliohms, false, {}});
        return true;
    }
    const bool from_standard_input = request.import_path == "-";
    const std::string name = from_standard_input ? "standard input" : request.import_path;
    std::FILE* file = from_standard_input ? stdin : std::fopen(request.import_path.c_str(), "rb");
    if (!file) {
        file_failure(name + ": " + std::strerror(errno));
        return false;
    }
    // The result is 0 or an error number for strerror; being a returned value and not errno, it is
    // still right after fclose.
    const int reason = read_target_list(file, list);
    // Standard input was not opened here, so it is not closed here.
    if (!from_standard_input)
        std::fclose(file);
    if (reason)
        file_failure(name + ": " + std::strerror(reason));
    return reason == 0;
}

void write_lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        write_output_line(line.data(), line.size());
}

// What the search tells: the agreed progress lines for a program reading standard error, the
// progress line on a terminal, and Ctrl+C.
class search_watch {
public:
    explicit search_watch(const fewest_request& request) : line_(request.quiet), lines_(request.progress) {}

    // Both functions capture this, so the search_watch must outlive the search that calls them.
    // They share now_: the second stores the latest figures and the first draws them.
    fewest_watch watch() {
        // The solver asks often whether to stop: the terminal's line is redrawn from there, so that
        // it shows up after its delay even while the answer stays the same.
        return {[this] {
                    // found is 0 until the first progress report, and a line drawn before it would
                    // show only zeros.
                    if (line_.due() && now_.found > 0)
                        line_.show("fewest: " + std::to_string(now_.found) + " values, at least " +
                                   std::to_string(now_.bound) + " needed");
                    return stop_signal_caught();
                },
                [this](const fewest_progress& now) {
                    now_ = now;
                    // With 12 values found and a bound of 9 this writes "progress 12 9".
                    if (lines_)
                        std::fprintf(stderr, "progress %ld %ld\n", now.found, now.bound);
                }};
    }
    void erase() { line_.erase(); }

private:
    progress_line line_;
    const bool lines_;
    fewest_progress now_ = {0, 0};
};

} // namespace

int run_fewest(const fewest_request& request, std::chrono::steady_clock::time_point started) {
    fewest_problem problem{{}, {}, request.allowed, {}, request.value_cost};
    if (request.parts) {
        if (!read_values(request.parts_path, problem.set_milliohms))
            return 1;
    } else {
        held_set set;
        std::string error;
        if (!hold_eseries(set, request.eseries_code, request.span, &error))
            return file_failure(error);
        problem.set_milliohms = set.members;
    }
    if (request.have && !read_values(request.have_path, problem.held_milliohms))
        return 1;
    target_list list;
    if (!read_targets(request, list))
        return 1;
    const std::string summary = import_summary_line(list.summary);
    if (list.targets.empty()) {
        // Told even when no target is left, since what was skipped may be the reason.
        if (list.summary.skipped > 0)
            std::fprintf(stderr, "%s\n", summary.c_str());
        return file_failure("no targets");
    }
    problem.targets = fewest_targets(list.targets, request.tolerance_percent);

    // Reading the files counts against the limit, so the search gets only the rest: with 60
    // seconds asked for and 2 spent, 58 less REPORT_RESERVE_SECONDS.
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    catch_stop_signal();
    search_watch watched(request);
    const fewest_answer answer =
        find_fewest_values(problem, request.seconds - spent - REPORT_RESERVE_SECONDS, watched.watch());
    // Done before anything of the report is written, so that the progress line does not mix with
    // it on a terminal.
    watched.erase();
    // Stopped by Ctrl+C: the best found so far, and the time it took.
    const bool stopped = stop_signal_caught() && !answer.proven;
    // An answer proven best counts as finished even if Ctrl+C was pressed. A stopped run reports
    // its elapsed time rounded up, 3.2 seconds as 4, and a finished one the limit asked for.
    const int seconds =
        stopped ? static_cast<int>(std::ceil(
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()))
                : request.seconds;

    // Starts with the request's settings and with blanks for the results; report_answer must run
    // before lines or CSV rows are made from it.
    fewest_report report{set_name_of(request),
                         request.tolerance_percent,
                         request.allowed,
                         {},
                         request.have,
                         false,
                         seconds,
                         0,
                         request.value_cost,
                         0,
                         {}};
    report_answer(problem, answer, list.targets, report);
    if (request.csv) {
        write_output_line(FEWEST_CSV_HEADER, std::strlen(FEWEST_CSV_HEADER));
        write_lines(fewest_csv_rows(report));
    } else {
        write_lines(fewest_report_lines(report));
    }
    // Pushes the report out before the messages below, so that they follow it when both streams go
    // to one terminal.
    flush_standard_output();
    if (list.summary.skipped > 0)
        std::fprintf(stderr, "%s\n", summary.c_str());
    // The best answer found has been printed by now; a stopped run differs in this message and its
    // exit status.
    if (stopped) {
        std::fprintf(stderr, "%s: stopped\n", PROGRAM_NAME);
        return STOPPED_EXIT_STATUS;
    }
    return 0;
}
