#include "run.h"

#include "best_report.h"
#include "divider_report.h"
#include "lookup_query.h"
#include "lookup_report.h"
#include "network4_report.h"
#include "network_guard.h"
#include "network_report.h"
#include "progress_checks.h"
#include "result_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// With a watch, what a run has written so far and where it is. A report's lines are held until its
// search is done (the search says so with a fraction of 1); from then on nothing stops it, and they
// go straight through. So a stop leaves only whole reports, and no report is held whole in memory.
class watched_run : public report_sink {
public:
    watched_run(run_watch& watch, report_sink& out, run_progress start)
        : now(start), watch_(watch), out_(out) {}

    run_progress now;
    bool stopped = false;

    bool ask(double fraction) {
        now.fraction = fraction;
        if (!stopped && !watch_.progress(now))
            stopped = true;
        return !stopped;
    }

    void put_line(const char* line) override {
        if (!holding_) {
            out_.put_line(line);
            return;
        }
        starts_.push_back(held_.size());
        held_.append(line).push_back('\0');
    }
    void begin_report() override {
        holding_ = true;
        held_.clear();
        starts_.clear();
    }
    void end_report() override {
        if (stopped) {
            holding_ = false;
            return;
        }
        search_done();
        out_.end_report();
    }

    // The report's search is done: what it holds goes out, and what follows goes straight through.
    void search_done() {
        if (!holding_)
            return;
        holding_ = false;
        out_.begin_report();
        for (std::size_t start : starts_)
            out_.put_line(held_.data() + start);
    }

private:
    run_watch& watch_;
    report_sink& out_;
    bool holding_ = false;
    std::string held_; // the lines held, each ended by a zero
    std::vector<std::size_t> starts_;
};

// What a report's search hears: the lookup's fraction.
class search_side : public search_progress {
public:
    explicit search_side(watched_run* run) : run_(run) {}
    bool carry_on(double fraction_done) override {
        if (!run_->ask(fraction_done))
            return false;
        if (fraction_done >= 1)
            run_->search_done();
        return true;
    }

private:
    watched_run* run_;
};

// What the import's reader hears: nothing of a lookup is under way between two targets.
class reader_side : public search_progress {
public:
    explicit reader_side(watched_run* run) : run_(run) {}
    bool carry_on(double) override { return run_->ask(0); }

    // What to hand the reader: nothing without a watch.
    search_progress* side() { return run_ ? this : nullptr; }

private:
    watched_run* run_;
};

struct lookup_run {
    const request& r;
    held_set& set;
    report_sink& sink;
    watched_run* watched;    // null without a watch
    search_progress* search; // what the reports' searches hear; null without a watch
    std::string refused;     // the guard's reason, once a report was refused
};
bool stopped(const lookup_run& run) { return run.watched && run.watched->stopped; }

// The CSV header of a request's rows.
const char* csv_header(const request& r) {
    if (r.divider)
        return DIVIDER_CSV_HEADER;
    switch (r.resistors) {
    case resistor_count::best:
        return BEST_CSV_HEADER;
    case resistor_count::three:
        return NETWORK_CSV_HEADER;
    case resistor_count::four:
        return NETWORK4_CSV_HEADER;
    case resistor_count::two:
        break;
    }
    return CSV_HEADER;
}

typedef void (*network_writer)(const std::int64_t* milliohms, int count, const lookup_query& query, int limit,
                               line_sink sink, void* context, search_progress* progress);

// The count before a report that might list too many takes the first half of the lookup's progress.
const double GUARD_SHARE = 0.5;

// Writes one target's report; false once a report was refused or the watch asked to stop (nothing
// more is looked up).
bool look_up(lookup_run& run, std::int64_t target, const char* label) {
    const request& r = run.r;
    if (run.watched && !run.watched->ask(0))
        return false;
    const lookup_query query(target, label, r.tolerance_percent, r.voltage, r.series);
    const bool csv = r.format == output_format::csv;
    if (r.resistors == resistor_count::two) {
        use_pair_table(run.set, r.series);
        run.sink.begin_report();
        (csv ? write_lookup_csv : write_lookup_report)(*run.set.table, query, report_sink::forward, &run.sink,
                                                       run.search);
        run.sink.end_report();
        return !stopped(run);
    }
    if (r.resistors == resistor_count::best) {
        // A Best report lists at most the limit in each block: no guard needed.
        run.sink.begin_report();
        (csv ? write_best_csv : write_best_report)(run.set.members().data(),
                                                   static_cast<int>(run.set.members().size()), query, r.limit,
                                                   report_sink::forward, &run.sink, run.search);
        run.sink.end_report();
        return !stopped(run);
    }
    const int resistors = static_cast<int>(r.resistors);
    progress_share guard(run.search, 0, GUARD_SHARE);
    if (!networks_listed_fit(run.set.members(), resistors, query, r.limit, &run.refused, guard.part()))
        return false;
    if (stopped(run))
        return false;
    const double counted = networks_counted_first(r.limit) ? GUARD_SHARE : 0;
    progress_share report(run.search, counted, 1 - counted);
    const network_writer write = resistors == 4 ? (csv ? write_network4_csv : write_network4_report)
                                                : (csv ? write_network_csv : write_network_report);
    run.sink.begin_report();
    write(run.set.members().data(), static_cast<int>(run.set.members().size()), query, r.limit,
          report_sink::forward, &run.sink, report.part());
    run.sink.end_report();
    return !stopped(run);
}

// One target's report, counted once it is whole.
bool look_up_counted(lookup_run& run, std::int64_t target, const char* label) {
    if (!look_up(run, target, label))
        return false;
    if (run.watched)
        run.watched->now.targets_done++;
    return true;
}

void look_up_imported(std::int64_t milliohms, const char* label, void* context) {
    lookup_run& run = *static_cast<lookup_run*>(context);
    if (!run.refused.empty())
        return;
    // Writing may touch errno (the C library probes whether standard output is a terminal); a
    // failed read of the import file must still find its own reason there.
    const int read_errno = errno;
    look_up_counted(run, milliohms, label);
    errno = read_errno;
}

bool failed(run_result* result, run_failure failure, std::string* error, const std::string& why) {
    if (result)
        result->failure = failure;
    if (error)
        *error = why;
    return false;
}

void count_target(std::int64_t, const char*, void* count) { ++*static_cast<long*>(count); }

// With a watch, the targets of a file that can be read twice are counted first, so that its
// progress has a total: a scan of each line, far quicker than the lookups. Standard input from a
// pipe is read once, its total unknown (0).
void count_targets(std::FILE* file, watched_run& watched) {
    const long start = std::ftell(file);
    if (start < 0)
        return;
    reader_side reader(&watched);
    long targets = 0;
    import_summary counted;
    if (read_import_file(file, count_target, &targets, counted, &reader) == 0 && !watched.stopped)
        watched.now.targets_total = targets;
    std::clearerr(file);
    if (std::fseek(file, start, SEEK_SET) != 0)
        watched.now.targets_total = 0;
}

// "Stopped after 1200 of 3000 targets.", or without the total when it is not known.
std::string stopped_import_text(const run_progress& now) {
    std::string text = "Stopped after " + std::to_string(now.targets_done);
    if (now.targets_total > 0)
        text += " of " + std::to_string(now.targets_total);
    return text + (now.targets_done == 1 && now.targets_total <= 1 ? " target." : " targets.");
}

bool import_targets(lookup_run& run, run_result* result, std::string* error) {
    const request& r = run.r;
    std::string name;
    std::FILE* file = open_import_file(r, &name);
    if (!file)
        return failed(result, run_failure::import_file, error, name + ": " + reason_text(errno));
    if (run.watched)
        count_targets(file, *run.watched);
    import_summary summary;
    int reason = 0;
    if (!stopped(run)) {
        reader_side reader(run.watched);
        reason = read_import_file(file, look_up_imported, &run, summary, reader.side());
    }
    close_import_file(r, file);
    if (result)
        result->summary = summary;
    if (stopped(run))
        return failed(result, run_failure::stopped, error, stopped_import_text(run.watched->now));
    if (reason)
        return failed(result, run_failure::import_file, error, name + ": " + reason_text(reason));
    if (!run.refused.empty())
        return failed(result, run_failure::networks_listed, error, run.refused);
    return true;
}

// The target as a report's header writes it.
std::string target_as_written(milliohms target) {
    char text[MEMBER_TEXT_SIZE];
    format_member(text, target);
    return text;
}

// Set once, by a program that links the search for the fewest values.
fewest_search_run fewest_search = nullptr;

} // namespace

void provide_fewest_search(fewest_search_run search) { fewest_search = search; }

std::FILE* open_import_file(const request& r, std::string* name) {
    const bool from_standard_input = r.import_path == "-";
    *name = from_standard_input ? "standard input" : r.import_path;
    return from_standard_input ? stdin : std::fopen(r.import_path.c_str(), "rb");
}

void close_import_file(const request& r, std::FILE* file) {
    if (r.import_path != "-")
        std::fclose(file);
}

std::string reason_text(int reason) { return reason ? std::strerror(reason) : "cannot be read"; }

bool run(const request& r, held_set& set, report_sink& sink, run_result* result, std::string* error,
         run_watch* watch) {
    if (r.fewest) {
        if (!fewest_search)
            return failed(result, run_failure::no_fewest_search, error,
                          "the search for the fewest values is not part of this program");
        return fewest_search(r, set, sink, result, error, watch);
    }
    run_progress start = {run_progress::stage::lookup, static_cast<int>(r.resistors), 0,
                          static_cast<long>(r.targets.size()), 0};
    if (r.divider)
        start.what = run_progress::stage::divider;
    if (r.import)
        start = {run_progress::stage::importing, start.resistors, 0, 0, 0};
    // Without a watch nothing can stop a run: its lines go straight to the sink.
    std::optional<watched_run> watched;
    if (watch)
        watched.emplace(*watch, sink, start);
    search_side searches(watched ? &*watched : nullptr);
    report_sink& out = watched ? static_cast<report_sink&>(*watched) : sink;
    search_progress* const search = watched ? &searches : nullptr;

    if (r.format == output_format::csv)
        out.put_line(csv_header(r));
    if (r.divider) {
        const int count = static_cast<int>(set.members().size());
        out.begin_report();
        if (r.format == output_format::csv)
            write_divider_csv_rows(r.divider_inputs, set.members().data(), count, r.limit, report_sink::forward,
                                   &out, search);
        else
            write_divider_report(r.divider_inputs, set.members().data(), count, r.limit, report_sink::forward,
                                 &out, search);
        out.end_report();
        if (watched && watched->stopped)
            return failed(result, run_failure::stopped, error, "Stopped: no divider report.");
        return true;
    }
    lookup_run lookups{r, set, out, watched ? &*watched : nullptr, search, {}};
    if (r.import)
        return import_targets(lookups, result, error);
    for (const request_target& target : r.targets)
        if (!look_up_counted(lookups, target.milliohms, target.label.c_str())) {
            if (stopped(lookups))
                return failed(result, run_failure::stopped, error,
                              "Stopped: no report for " + target_as_written(target.milliohms) + ".");
            return failed(result, run_failure::networks_listed, error, lookups.refused);
        }
    return true;
}
