#include "background_run.h"

#include "progress_text.h"
#include "quick_run.h"
#include "work_in_hand.h"

#include <FL/Fl.H>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

using clock = std::chrono::steady_clock;

std::chrono::milliseconds foreground_limit = FOREGROUND_LIMIT;

// Lines waiting for the log at most: beyond it the worker waits, so that a long import's reports
// never pile up in memory faster than the log takes them.
const std::size_t QUEUED_LINES_MAX = 20000;
// While work runs in the background the log takes what is queued every poll, for at most a
// slice, and the event loop serves the window in between.
const double POLL_SECONDS = 0.01;
const std::chrono::milliseconds REPLAY_SLICE(8);

// Lines kept end to end, each ended by its zero, so that a report of many lines is one allocation.
struct queued_output {
    bool whole_report; // else one line written outside any report
    std::size_t lines;
    std::string text;
};

// What the worker and the toolkit's thread share; the mutex guards all but stop_asked.
struct shared_run {
    std::mutex mutex;
    std::condition_variable output_ready; // to the toolkit's thread: output queued, or the run over
    std::condition_variable space_free;   // to the worker
    std::deque<queued_output> queue;
    std::size_t queued_lines = 0;
    // The toolkit's thread reads no more: the program is closing.
    bool abandoned = false;
    bool have_progress = false;
    run_progress progress = {};
    bool over = false;
    bool ran = false;
    run_result result;
    std::string error;
    std::atomic<bool> stop_asked{false};
};

// The worker's sink and watch: each report is held until it is finished, then queued whole.
class worker_side : public report_sink, public run_watch {
public:
    explicit worker_side(shared_run& shared) : shared_(shared) {}

    void put_line(const char* line) override {
        if (!in_report_) {
            queue({false, 1, std::string(line) + '\0'});
            return;
        }
        report_.append(line);
        report_.push_back('\0');
        report_lines_++;
    }
    void begin_report() override {
        in_report_ = true;
        report_.clear();
        report_lines_ = 0;
    }
    void end_report() override {
        in_report_ = false;
        // After the watch said stop, the report in hand may have been cut short.
        if (!stopped_)
            queue({true, report_lines_, std::move(report_)});
        report_.clear();
    }
    bool progress(const run_progress& now) override {
        {
            std::lock_guard<std::mutex> lock(shared_.mutex);
            shared_.progress = now;
            shared_.have_progress = true;
        }
        stopped_ = shared_.stop_asked.load();
        return !stopped_;
    }

private:
    void queue(queued_output output) {
        std::unique_lock<std::mutex> lock(shared_.mutex);
        shared_.space_free.wait(
            lock, [this] { return shared_.queued_lines < QUEUED_LINES_MAX || shared_.abandoned; });
        if (shared_.abandoned)
            return;
        shared_.queued_lines += output.lines;
        shared_.queue.push_back(std::move(output));
        shared_.output_ready.notify_one();
    }

    shared_run& shared_;
    bool in_report_ = false;
    bool stopped_ = false;
    std::string report_;
    std::size_t report_lines_ = 0;
};

void work(std::shared_ptr<shared_run> shared, request r, held_set set) {
    worker_side side(*shared);
    run_result result;
    std::string error;
    const bool ran = run(r, set, side, &result, &error, &side);
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->over = true;
    shared->ran = ran;
    shared->result = result;
    shared->error = error;
    shared->output_ready.notify_one();
}

// The one run in hand: the log's sink and the action's ending live on the toolkit's thread.
struct run_in_hand {
    std::shared_ptr<shared_run> shared;
    std::thread worker;
    request r;
    log_sink sink;
    run_ending then;
    long reports_written = 0;
};
std::unique_ptr<run_in_hand> in_hand;

// Writes queued output into the log until nothing is queued (true) or the slice is spent.
bool replay_queued(clock::time_point until) {
    shared_run& shared = *in_hand->shared;
    for (;;) {
        queued_output output;
        {
            std::lock_guard<std::mutex> lock(shared.mutex);
            if (shared.queue.empty())
                return true;
            output = std::move(shared.queue.front());
            shared.queue.pop_front();
            shared.queued_lines -= output.lines;
            shared.space_free.notify_one();
        }
        if (output.whole_report)
            in_hand->sink.begin_report();
        for (const char* line = output.text.c_str(); line < output.text.c_str() + output.text.size();
             line += std::strlen(line) + 1)
            in_hand->sink.put_line(line);
        if (output.whole_report) {
            in_hand->sink.end_report();
            in_hand->reports_written++;
        }
        if (clock::now() >= until)
            return false;
    }
}

bool run_over() {
    std::lock_guard<std::mutex> lock(in_hand->shared->mutex);
    return in_hand->shared->over && in_hand->shared->queue.empty();
}

// The run's ending, once all it wrote is in the log.
void finish() {
    in_hand->worker.join();
    const std::unique_ptr<run_in_hand> ended = std::move(in_hand);
    const shared_run& shared = *ended->shared;
    ended->then(shared.ran, shared.result, shared.error, ended->sink);
}

// What the bar says: the run's own progress, or until it reports, what it is and the reports in.
progress_shown progress_now() {
    run_progress now = {};
    {
        std::lock_guard<std::mutex> lock(in_hand->shared->mutex);
        if (in_hand->shared->have_progress)
            now = in_hand->shared->progress;
        else if (in_hand->r.divider)
            now.what = run_progress::stage::divider;
        else if (in_hand->r.import)
            now = {run_progress::stage::importing, 0, in_hand->reports_written, 0, 0};
        else
            now = {run_progress::stage::lookup, static_cast<int>(in_hand->r.resistors), 0, 0, 0};
    }
    return run_progress_shown(now);
}

void poll_run(void*) {
    replay_queued(clock::now() + REPLAY_SLICE);
    if (run_over()) {
        finish();
        end_work();
        return;
    }
    const progress_shown shown = progress_now();
    show_work_progress(shown.text, shown.fraction);
    Fl::repeat_timeout(POLL_SECONDS, poll_run);
}

void stop_run() { in_hand->shared->stop_asked = true; }

// The program is closing: the worker is told to stop and to drop what it writes, and waited for.
void abandon_run() {
    Fl::remove_timeout(poll_run);
    {
        std::lock_guard<std::mutex> lock(in_hand->shared->mutex);
        in_hand->shared->abandoned = true;
        in_hand->shared->stop_asked = true;
        in_hand->shared->space_free.notify_one();
    }
    in_hand->worker.join();
    in_hand.reset();
}

} // namespace

void run_in_background(const request& r, held_set set, run_ending then) {
    if (in_hand)
        return;
    if (ends_at_once(r, set)) {
        log_sink sink;
        run_result result;
        std::string error;
        const bool ran = run(r, set, sink, &result, &error);
        then(ran, result, error, sink);
        return;
    }
    const clock::time_point started = clock::now();
    in_hand = std::make_unique<run_in_hand>();
    in_hand->shared = std::make_shared<shared_run>();
    in_hand->r = r;
    in_hand->then = std::move(then);
    in_hand->worker = std::thread(work, in_hand->shared, r, std::move(set));
    const clock::time_point until = started + foreground_limit;
    for (;;) {
        replay_queued(until);
        if (run_over()) {
            finish();
            return;
        }
        if (clock::now() >= until)
            break;
        std::unique_lock<std::mutex> lock(in_hand->shared->mutex);
        in_hand->shared->output_ready.wait_until(
            lock, until, [] { return in_hand->shared->over || !in_hand->shared->queue.empty(); });
    }
    begin_work(started, {stop_run, abandon_run});
    Fl::add_timeout(POLL_SECONDS, poll_run);
}

void set_foreground_limit(std::chrono::milliseconds limit) { foreground_limit = limit; }
