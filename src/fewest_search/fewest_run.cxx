/*
 * Carries one request from its inputs to the report: held values, then targets, then the search,
 * then the sink. A failure to read leaves before the sink's report begins, while a stop is
 * returned only after the report is written. The clock starts before reading, so time spent on
 * files comes off the search. During the search, two callbacks link the watch to the solver
 * through a shared progress record and a stopped flag.
 */
#include "fewest_run.h"

#include "bom_file.h"
#include "fewest_list.h"
#include "parts_file.h"
#include "span_text.h"

#include <cerrno>
#include <chrono>
#include <cmath>

namespace {

// Returns false so that a caller can fail and leave in one statement. Either pointer may be null.
bool failed(run_result* result, run_failure failure, std::string* error, const std::string& why) {
    if (result)
        result->failure = failure;
    if (error)
        *error = why;
    return false;
}

std::string file_name_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The set's name: the E-series' own (E24+E96 for the union) with its span when not the usual one,
// or the parts file's.
std::string set_name_of(const request& r) {
    if (r.parts)
        return file_name_of(r.parts_path);
    const std::string name = eseries_name(r.eseries_code);
    return r.span == DEFAULT_SPAN ? name : name + " " + span_text(r.span);
}

// A board's resistors: what was read is noted at once, before the search.
bool read_board(const request& r, report_sink& sink, target_list& list, std::string* error) {
    bom_read read;
    if (!read_bom_file(r.bom_path, read, error))
        return false;
    for (const std::string& line : bom_summary_lines(read))
        sink.put_note(line.c_str());
    // The false marks a target without a tolerance of its own.
    for (const bom_target& target : read.targets)
        list.targets.push_back({target.references, target.milliohms, false, {}});
    return true;
}

// error must not be null here; run_fewest passes its own string and hands the text on through
// failed, which copes with a caller that wants none.
bool read_targets(const request& r, report_sink& sink, target_list& list, std::string* error) {
    if (r.bom)
        return read_board(r, sink, list, error);
    if (!r.import) {
        for (const request_target& target : r.targets)
            list.targets.push_back(
                {target.label, target.milliohms, target.own_tolerance, target.own_tolerance_percent});
        return true;
    }
    std::string name;
    std::FILE* file = open_import_file(r, &name);
    if (!file) {
        *error = name + ": " + reason_text(errno);
        return false;
    }
    // A reason of 0 means the list was read. The file is closed before the reason is looked at, so
    // both outcomes release it.
    const int reason = read_target_list(file, list);
    close_import_file(r, file);
    if (reason)
        *error = name + ": " + reason_text(reason);
    return reason == 0;
}

void put_lines(const std::vector<std::string>& lines, report_sink& sink) {
    for (const std::string& line : lines)
        sink.put_line(line.c_str());
}

void put_csv_lines(const std::vector<std::string>& rows, report_sink& sink) {
    sink.put_csv_line(FEWEST_CSV_HEADER);
    for (const std::string& row : rows)
        sink.put_csv_line(row.c_str());
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

bool run_fewest(const request& r, held_set& set, report_sink& sink, run_result* result, std::string* error,
                run_watch* watch) {
    const auto started = std::chrono::steady_clock::now();
    fewest_problem problem{set.members(), {}, r.allowed, {}, r.value_cost};
    std::string refused;
    if (r.have && !read_parts_file(r.have_path.c_str(), problem.held_milliohms, refused))
        return failed(result, run_failure::other_file, error, refused);
    target_list list;
    if (!read_targets(r, sink, list, &refused))
        return failed(result, r.bom ? run_failure::other_file : run_failure::import_file, error, refused);
    // Set before the check for an empty list, so the caller gets the summary even when there are
    // no targets.
    if (result)
        result->summary = list.summary;
    if (list.targets.empty())
        return failed(result, run_failure::no_targets, error, "no targets");
    problem.targets = fewest_targets(list.targets, r.tolerance_percent);

    // The solver asks often whether to stop: the watch hears the best answer and the bound from there
    // too, so that a progress line shows up after its delay even while they stay the same.
    run_progress now = {run_progress::stage::fewest, 0, 0, static_cast<long>(list.targets.size()), 0};
    // Once the watch has asked to stop, it is not called again and the answer stays true.
    bool stopped = false;
    const auto ask = [&] {
        if (watch && !stopped && !watch->progress(now))
            stopped = true;
        return stopped;
    };
    // The result of ask is dropped here because the flag keeps it for the solver's next question.
    // The callbacks refer to now and stopped, which must therefore outlive the search.
    const fewest_watch heard{ask, [&](const fewest_progress& found) {
                                 now.values_found = found.found;
                                 now.values_bound = found.bound;
                                 ask();
                             }};
    // With a limit of 10 seconds and 0.5 spent on reading, the search gets 9.5 less the reserve.
    const fewest_answer answer =
        find_fewest_values(problem, r.seconds - seconds_since(started) - REPORT_RESERVE_SECONDS, heard);
    // A stop does not count when the answer was proven all the same, so the run then succeeds.
    stopped = stopped && !answer.proven;

    // Stopped: the best found so far, and the time it took.
    const int seconds = stopped ? static_cast<int>(std::ceil(seconds_since(started))) : r.seconds;
    // For a stopped run the time is rounded up, so 3.2 seconds show as 4. The empty and zero
    // fields wait for report_answer.
    fewest_report report{
        set_name_of(r), r.tolerance_percent, r.allowed, {}, r.have, false, seconds, 0, r.value_cost, 0, {}};
    report_answer(problem, answer, list.targets, report);
    sink.begin_report();
    if (r.format == output_format::csv) {
        sink.put_line(FEWEST_CSV_HEADER);
        put_lines(fewest_csv_rows(report), sink);
    } else {
        put_lines(fewest_report_lines(report), sink);
        put_csv_lines(fewest_csv_rows(report), sink);
    }
    sink.end_report();
    if (stopped)
        return failed(result, run_failure::stopped, error, "Stopped: the best answer found so far.");
    return true;
}
