// The About and configuration windows, on the real program.
#include "program_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// An empty stretch of the main window, between the connection buttons and the series choice.
constexpr spot MAIN_WINDOW_BACKGROUND{325, 115};

const char SAVE_LINE[] = "Log file save name:";

int count_lines_starting_with(const std::vector<std::string>& lines, const std::string& start) {
    int count = 0;
    for (const std::string& line : lines)
        count += line.compare(0, start.size(), start) == 0;
    return count;
}

class AboutWindow : public program_test {
protected:
    window_id open_about() {
        program.choose_menu("Help", "About");
        const window_id about = program.wait_for_window(ABOUT_TITLE);
        EXPECT_NE(about, 0u) << "Help / About showed no window";
        EXPECT_TRUE(about && program.wait_until_drawn(about));
        return about;
    }
};

TEST_F(AboutWindow, AboutTwiceLeavesOneWindowInFront) {
    const window_id about = open_about();
    ASSERT_NE(about, 0u);
    // Bring the main window to the front, so that the second About has to raise its window.
    program.click(MAIN_WINDOW_BACKGROUND);
    ASSERT_TRUE(program.wait_for_focus(program.main_window()));
    ASSERT_EQ(program.stacking_order().back(), program.main_window());

    program.choose_menu("Help", "About");
    const window_id again = program.wait_for_window(ABOUT_TITLE);
    EXPECT_EQ(again, about);
    EXPECT_EQ(program.count_windows(ABOUT_TITLE), 1);
    const std::vector<window_id> stack = program.stacking_order();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), again);
    EXPECT_EQ(program.size_of(again).width, 254);
    EXPECT_EQ(program.size_of(again).height, 300);
}

TEST_F(AboutWindow, CloseHidesItAndAboutShowsItAgainUnchanged) {
    const window_id about = open_about();
    ASSERT_NE(about, 0u);
    const std::string first_showing = program.pixels(about);

    program.click(about, about_form::close);
    EXPECT_TRUE(program.wait_for_no_window(ABOUT_TITLE));
    EXPECT_EQ(program.wait_for_exit(std::chrono::milliseconds(0)), -1);

    const window_id again = open_about();
    ASSERT_NE(again, 0u);
    EXPECT_TRUE(program.pixels(again) == first_showing) << "the About window looks different the second time";
}

TEST_F(AboutWindow, FileQuitEndsTheProgramWithStatusZeroWhileAboutIsOpen) {
    ASSERT_NE(open_about(), 0u);
    program.choose_menu("File", "Quit");
    EXPECT_EQ(program.wait_for_exit(), 0);
}

TEST_F(AboutWindow, ClosingTheMainWindowEndsTheProgramWithAbout) {
    ASSERT_NE(open_about(), 0u);
    program.close_window(program.main_window());
    EXPECT_EQ(program.wait_for_exit(), 0);
}

class ConfigWindow : public program_test {
protected:
    // Shows the configuration window beside the main window, so that clicks meant for the main
    // window reach it and not the configuration window in front of it.
    window_id open_config() {
        program.move_window(program.main_window(), 0, 0);
        program.choose_menu("Options", "Configure");
        const window_id config = program.wait_for_window(CONFIG_TITLE);
        EXPECT_NE(config, 0u) << "Options / Configure showed no window";
        if (config) {
            program.move_window(config, 640, 0);
            EXPECT_TRUE(program.wait_until_drawn(config));
        }
        return config;
    }
};

TEST_F(ConfigWindow, MainWindowTakesNoInputWhileConfigurationIsShown) {
    const window_id config = open_config();
    ASSERT_NE(config, 0u);
    program.click(main_form::go);
    program.click(main_form::go);
    program.close_window(program.main_window());
    program.click(config, config_form::close_panel);
    ASSERT_TRUE(program.wait_for_no_window(CONFIG_TITLE));

    // The close request came before "Close Panel" was handled, so the main window has stayed.
    EXPECT_EQ(program.count_windows(MAIN_TITLE), 1);
    const std::vector<std::string> lines = program.save_log().lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6], SAVE_LINE);
}

struct hide_case {
    const char* name;
    std::function<void(program_session&, window_id)> hide;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const hide_case& c, std::ostream* out) { *out << c.name; }

class ConfigWindowHiding : public ConfigWindow, public ::testing::WithParamInterface<hide_case> {};

TEST_P(ConfigWindowHiding, HidesTheWindowAndTheMainWindowWorksAgain) {
    const window_id config = open_config();
    ASSERT_NE(config, 0u);
    GetParam().hide(program, config);
    ASSERT_TRUE(program.wait_for_no_window(CONFIG_TITLE));
    EXPECT_EQ(program.wait_for_exit(std::chrono::milliseconds(0)), -1);

    program.click(main_form::go);
    const std::vector<std::string> lines = program.save_log().lines();
    EXPECT_EQ(count_lines_starting_with(lines, "SERIES "), 1);
    EXPECT_EQ(lines.back(), SAVE_LINE);
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, ConfigWindowHiding,
    ::testing::Values(hide_case{"ClosePanel", [](program_session& p,
                                                 window_id w) { p.click(w, config_form::close_panel); }},
                      hide_case{"CloseControl", [](program_session& p, window_id w) { p.close_window(w); }},
                      hide_case{"Escape",
                                [](program_session& p, window_id w) {
                                    ASSERT_TRUE(p.wait_for_focus(w));
                                    p.key("Escape");
                                }}),
    [](const ::testing::TestParamInfo<hide_case>& info) { return info.param.name; });

} // namespace

namespace {

class MainWindow : public program_test {};

// Made larger, the window gives the room to the log; the controls stay where they were.
TEST_F(MainWindow, WidenedWindowGivesTheLogTheRoomAndKeepsTheControls) {
    const window_id main = program.main_window();
    const spot controls[] = {main_form::go_face, main_form::series_light, main_form::target_value,
                             main_form::save_log_file};
    std::vector<long> before;
    for (const spot& s : controls)
        before.push_back(program.pixel(main, s));
    // Inside the log once it has grown: far right of the designed window, and below it.
    const spot grown_log{700, 700};
    ASSERT_TRUE(program.resize_window(main, 800, 760));
    ASSERT_TRUE(program.wait_until_drawn(main));
    EXPECT_EQ(program.pixel(main, grown_log), 0xFFFFFF) << "the log's white face";
    for (std::size_t i = 0; i < std::size(controls); i++)
        EXPECT_EQ(program.pixel(main, controls[i]), before[i]) << "control " << i << " kept its place";
    // The log's lines are there, and the program still answers.
    program.key("Return");
    const saved_log log = program.save_log();
    EXPECT_FALSE(log.name.empty());
}

} // namespace
