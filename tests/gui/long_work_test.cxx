// Long work in the window: a lookup or an import that runs past the foreground limit goes on while
// the window answers, shows its progress and a Stop, and keeps the controls that would start more
// work inactive; Stop leaves only whole reports in the log, then the line that says where it
// stopped. Shorter work shows nothing new.
#include "background_run.h"
#include "import_action.h"
#include "main_window_fixture.h"
#include "progress_text.h"
#include "runs_obey_stop.h"
#include "set_selection.h"
#include "work_in_hand.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The work that the issue calls long: about 6 s on the loaded test machine.
const char LONG_LOOKUP_TARGET[] = "1234";
// An import long enough to be stopped midway: three resistors over E24 for each target.
const int IMPORT_TARGETS = 3000;
const long IMPORT_FIRST_TARGET = 1000;

// The loaded test machine's allowance for the window to answer; the goal, 50 ms, is measured by
// the benchmark.
const milliseconds ANSWER_ALLOWANCE(200);

struct control {
    const char* name;
    Fl_Widget* widget;
};

std::vector<control> starters() {
    return {{"Go", go_button},
            {"SERIES", button_series},
            {"PARALLEL", button_parallel},
            {"Resistors", choice_resistors},
            {"Preferred Series Values", choice_series},
            {"Tolerance%", tolerance},
            {"Voltage", v_app}};
}

const Fl_Menu_Item* menu_item(const char* label) {
    for (int i = 0; i < menu_->size(); i++)
        if (menu_[i].label() && std::string(menu_[i].label()) == label)
            return &menu_[i];
    return nullptr;
}

void expect_starters_active(bool active) {
    for (const control& c : starters())
        EXPECT_EQ(c.widget->active() != 0, active) << c.name;
    for (const char* item : {"Import", "Fewest Values..."}) {
        const Fl_Menu_Item* found = menu_item(item);
        ASSERT_NE(found, nullptr) << item;
        EXPECT_EQ(found->active() != 0, active) << item;
    }
}

// Types one character into the widget with the focus, as the event loop delivers a key.
void type_character(char c) {
    static char typed[2];
    typed[0] = c;
    Fl::e_keysym = static_cast<unsigned char>(c);
    Fl::e_state = 0;
    Fl::e_text = typed;
    Fl::e_length = 1;
    Fl::handle(FL_KEYBOARD, main_window);
}

// Runs the event loop until done() or the timeout; the longest time one turn of the loop took.
template <typename Done> milliseconds serve_until(Done done, milliseconds timeout) {
    milliseconds longest(0);
    const clock_type::time_point end = clock_type::now() + timeout;
    while (!done() && clock_type::now() < end) {
        const clock_type::time_point before = clock_type::now();
        Fl::wait(0.005);
        longest = std::max(longest, std::chrono::duration_cast<milliseconds>(clock_type::now() - before));
    }
    return longest;
}

// E192 over its widest span: about a second of processor time on a quiet machine, so that the
// lookup is still running when the test stops it.
const value_span WIDEST_SPAN = {-1, 7};

void start_long_lookup() {
    select_eseries_over(SERIES_E192, WIDEST_SPAN);
    select_resistors(4);
    type_into(tolerance, "1");
    input_target->value(LONG_LOOKUP_TARGET);
    go_button->do_callback();
}

std::string import_file_of_targets(const std::string& folder) {
    const std::string path = folder + "/targets.txt";
    std::ofstream file(path);
    for (int i = 0; i < IMPORT_TARGETS; i++)
        file << IMPORT_FIRST_TARGET + i << "\n";
    return path;
}

class LongWork : public main_window_test {
protected:
    void SetUp() override {
        main_window_test::SetUp();
        set_foreground_limit(FOREGROUND_LIMIT);
    }
    void TearDown() override {
        if (work_running()) {
            stop_work();
            serve_until([] { return !work_running(); }, std::chrono::minutes(1));
        }
        set_foreground_limit(std::chrono::hours(1));
        select_eseries_over(SERIES_E24, DEFAULT_SPAN);
    }
};

} // namespace

TEST_F(LongWork, ShortLookupEndsBeforeTheCallReturnsAndShowsNothingNew) {
    go_button->do_callback();
    EXPECT_FALSE(work_running());
    EXPECT_FALSE(work_strip->visible());
    expect_starters_active(true);
    const std::vector<std::string> written = log_lines();

    // The report as the window wrote it when all its work was done in the callback.
    start_with_empty_log();
    set_foreground_limit(std::chrono::hours(1));
    go_button->do_callback();
    EXPECT_EQ(written, log_lines());
}

TEST_F(LongWork, LongLookupShowsItsProgressWhileTheWindowAnswersAndTheStartersWait) {
    start_long_lookup();
    ASSERT_TRUE(work_running()) << "the lookup ended within the foreground limit";
    expect_starters_active(false);
    EXPECT_TRUE(input_target->active());
    EXPECT_TRUE(stop_button->active());

    serve_until([] { return work_strip->visible() != 0; }, std::chrono::seconds(2));
    ASSERT_TRUE(work_strip->visible()) << "no progress shown after 0.2 s";
    EXPECT_EQ(std::string(work_bar->label() ? work_bar->label() : "").rfind("Four resistors: ", 0), 0u);

    input_target->take_focus();
    input_target->value("");
    for (char c : std::string("4700"))
        type_character(c);
    EXPECT_STREQ(input_target->value(), "4700");
    const milliseconds longest = serve_until([] { return false; }, milliseconds(500));
    EXPECT_LT(longest, ANSWER_ALLOWANCE) << "the event loop went unserved";

    const std::size_t lines_before_stop = log_lines().size();
    stop_button->do_callback();
    serve_until([] { return !work_running(); }, std::chrono::minutes(1));
    ASSERT_FALSE(work_running());
    EXPECT_FALSE(work_strip->visible());
    expect_starters_active(true);
    if (!runs_obey_a_stop())
        GTEST_SKIP() << "the searches do not obey a stop yet: the lookup ran to its end";
    EXPECT_EQ(log_lines_from(lines_before_stop),
              std::vector<std::string>{std::string("Stopped: no report for ") + LONG_LOOKUP_TARGET + "."})
        << "no line of the report cut short";
}

TEST_F(LongWork, ImportStoppedMidwayLeavesWholeReportsOnly) {
    if (!runs_obey_a_stop())
        GTEST_SKIP() << "the import does not obey a stop yet";
    restore_start_up_state();
    set_foreground_limit(FOREGROUND_LIMIT);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("long_work_" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(folder);
    const std::string path = import_file_of_targets(folder.string());
    select_resistors(3);
    const std::size_t first = log_lines().size();

    fc_callback(path.c_str());
    ASSERT_TRUE(work_running());
    serve_until([first] { return log_lines().size() > first + 200; }, std::chrono::seconds(30));
    stop_work();
    serve_until([] { return !work_running(); }, std::chrono::seconds(10));
    ASSERT_FALSE(work_running());
    const std::vector<std::string> imported = log_lines_from(first);
    ASSERT_FALSE(imported.empty());

    long done = -1, total = -1;
    ASSERT_EQ(std::sscanf(imported.back().c_str(), "Stopped after %ld of %ld targets.", &done, &total), 2)
        << imported.back();
    EXPECT_GE(total, done);
    EXPECT_LE(total, IMPORT_TARGETS);
    ASSERT_GT(done, 0);
    ASSERT_LT(done, IMPORT_TARGETS);

    // The same targets looked up one by one: the import's reports, whole, and nothing else.
    set_foreground_limit(std::chrono::hours(1));
    start_with_empty_log();
    for (long i = 0; i < done; i++) {
        input_target->value(std::to_string(IMPORT_FIRST_TARGET + i).c_str());
        go_button->do_callback();
    }
    std::vector<std::string> expected = log_lines();
    expected.push_back(imported.back());
    // Reports queued before the stop still reach the log, which may then drop its oldest lines:
    // each list begins where the log's cap cut it, so their last lines are compared.
    const std::size_t compared = std::min(imported.size(), expected.size());
    ASSERT_GT(compared, 200u);
    EXPECT_EQ(std::vector<std::string>(imported.end() - compared, imported.end()),
              std::vector<std::string>(expected.end() - compared, expected.end()));
    std::filesystem::remove_all(folder);
}

struct run_progress_case {
    run_progress progress;
    const char* text;
    double fraction;
};

TEST(ProgressText, SaysWhatRunsAndHowFarInTheWindowsWords) {
    using stage = run_progress::stage;
    const run_progress_case cases[] = {
        {{stage::importing, 2, 1200, 3000, 0}, "Importing: 1200 of 3000 targets", 0.4},
        {{stage::importing, 3, 1200, 3000, 0.5}, "Importing: 1200 of 3000 targets", 1200.5 / 3000},
        {{stage::importing, 2, 17, 0, 0}, "Importing: 17 targets", 0},
        {{stage::lookup, 4, 0, 0, 0.374}, "Four resistors: 37 %", 0.374},
        {{stage::lookup, 3, 0, 0, 1}, "Three resistors: 100 %", 1},
        {{stage::lookup, 2, 0, 0, 0}, "Two resistors: 0 %", 0},
        {{stage::lookup, 0, 0, 0, 0.5}, "Best: 50 %", 0.5},
        {{stage::divider, 0, 0, 0, 0.25}, "Divider: 25 %", 0.25},
        {{stage::lookup, 4, 0, 0, 1.5}, "Four resistors: 100 %", 1},
    };
    for (const run_progress_case& c : cases) {
        const progress_shown shown = run_progress_shown(c.progress);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_DOUBLE_EQ(shown.fraction, c.fraction) << c.text;
    }
}

TEST(ProgressText, TakesOnlyTheFewestProgramsExactProgressLine) {
    const struct {
        const char* line;
        bool progress;
        long found, needed;
    } cases[] = {
        {"progress 14 11", true, 14, 11},
        {"progress 0 0", true, 0, 0},
        {"progress 14", false, 0, 0},
        {"progress 14 11 ", false, 0, 0},
        {"progress -1 3", false, 0, 0},
        {"progress  14 11", false, 0, 0},
        {"progress 14 x", false, 0, 0},
        {"Progress 14 11", false, 0, 0},
        {"progress 99999999999999999999 1", false, 0, 0},
        {"FEWEST VALUES", false, 0, 0},
    };
    for (const auto& c : cases) {
        long found = 0, needed = 0;
        EXPECT_EQ(read_fewest_progress(c.line, &found, &needed), c.progress) << c.line;
        if (c.progress) {
            EXPECT_EQ(found, c.found) << c.line;
            EXPECT_EQ(needed, c.needed) << c.line;
        }
    }
    EXPECT_EQ(fewest_progress_shown(14, 11).text, "Fewest values: 14 found, at least 11 needed");
}
