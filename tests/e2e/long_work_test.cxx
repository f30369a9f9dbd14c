// Long work on the real program: a four-resistor lookup over E192 at 1 % takes seconds. The window
// answers meanwhile, Escape stops the work, and closing the window ends work and program alike.
#include "expected_log.h"
#include "program_session.h"
#include "runs_obey_stop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

const char TARGET[] = "1234";
// The loaded test machine's allowance for typed text to show; the goal, 50 ms, is the benchmark's.
const std::chrono::milliseconds SHOWN_WITHIN(200);
const long GO_GREEN = 0x00FF00;

const char FEWEST_TITLE[] = "Fewest Values";
const char MANY_TARGETS[] = "many_targets.txt";
// The Fewest Values window's Stop, in the window's own coordinates.
const spot FEWEST_STOP{175, 235};

bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const clock_type::time_point end = clock_type::now() + timeout;
    while (!done()) {
        if (clock_type::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class LongWork : public program_test {
protected:
    // Starts the lookup and waits until it runs on with Go inactive.
    ::testing::AssertionResult start_long_lookup() {
        const std::string before = program.pixels(program.main_window());
        program.choose_eseries("E192 Series Values");
        // E192's table takes seconds under the sanitizers: a pick made meanwhile misses its menu.
        if (!program.wait_for_change(program.main_window(), before))
            return ::testing::AssertionFailure() << "E192 was never shown chosen";
        program.choose_resistors("4");
        program.click(main_form::tolerance);
        program.key("ctrl+a");
        program.type("1");
        program.click(main_form::target_value);
        program.key("ctrl+a");
        program.type(TARGET);
        program.key("Return");
        if (!wait_for([this] { return go_pixel() != GO_GREEN; }, std::chrono::seconds(5)))
            return ::testing::AssertionFailure() << "Go never turned inactive";
        return ::testing::AssertionSuccess();
    }
    long go_pixel() { return program.pixel(program.main_window(), main_form::go_face); }
};

} // namespace

TEST_F(LongWork, TypedTextShowsAtOnceAndEscapeStopsTheLookup) {
    ASSERT_TRUE(start_long_lookup());
    const window_id window = program.main_window();
    const std::string before = program.pixels_in(window, TARGET_VALUE_BOX);
    const clock_type::time_point typed = clock_type::now();
    // Go left the target selected: the digit types over it.
    program.type("5");
    ASSERT_TRUE(wait_for([&] { return program.pixels_in(window, TARGET_VALUE_BOX) != before; },
                         std::chrono::seconds(5)));
    EXPECT_LT(clock_type::now() - typed, SHOWN_WITHIN) << "Target Value showed the key late";
    EXPECT_NE(go_pixel(), GO_GREEN) << "the lookup ended before the key was typed";

    program.key("Escape");
    ASSERT_TRUE(wait_for([this] { return go_pixel() == GO_GREEN; }, std::chrono::seconds(30)));
    if (!runs_obey_a_stop())
        GTEST_SKIP() << "the searches do not obey a stop yet: the lookup ran to its end";
    const std::vector<std::string> lines = lines_after_banner(program.save_log());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Setting to 4 Resistors...") << "no line of the report cut short";
    EXPECT_EQ(lines.back(), std::string("Stopped: no report for ") + TARGET + ".");
}

TEST_F(LongWork, StopEndsAFewestValuesSearchLongBeforeItsTime) {
    // A thousand targets, log-uniform over the decades: the search takes all of its 10 s.
    {
        std::ofstream file(program.working_dir() + "/" + MANY_TARGETS);
        std::mt19937 generator(20261217);
        std::uniform_real_distribution<double> decades(1, 6);
        for (int i = 0; i < 1000; i++)
            file << static_cast<long>(std::pow(10, decades(generator))) << "\n";
    }
    program.key("ctrl+f");
    const window_id fewest = program.wait_for_window(FEWEST_TITLE);
    ASSERT_NE(fewest, 0u);
    ASSERT_TRUE(program.wait_for_focus(fewest));
    program.type(MANY_TARGETS);
    program.key("Return");
    ASSERT_TRUE(wait_for([this] { return go_pixel() != GO_GREEN; }, std::chrono::seconds(5)))
        << "the search never became the work in hand";

    program.click(fewest, FEWEST_STOP);
    EXPECT_TRUE(wait_for([this] { return go_pixel() == GO_GREEN; }, std::chrono::seconds(5)))
        << "the search went on after Stop";
    ASSERT_TRUE(wait_for([this] { return go_pixel() == GO_GREEN; }, std::chrono::seconds(30)));
    program.click(main_form::target_value);
    const std::vector<std::string> lines = lines_after_banner(program.save_log());
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_NE(line.rfind("progress ", 0), 0u) << "a progress line reached the log: " << line;
}

TEST_F(LongWork, ClosingTheWindowEndsTheWorkAndTheProgram) {
    ASSERT_TRUE(start_long_lookup());
    program.close_window(program.main_window());
    EXPECT_EQ(program.wait_for_exit(std::chrono::seconds(30)), 0);
}
