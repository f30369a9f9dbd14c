// Start-up and the main window, on the real program.
#include "expected_log.h"
#include "program_session.h"
#include "version.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

class StartUp : public program_test {};

const std::string RULE = "-----------------------------------";
const char SAVE_LINE[] = "Log file save name:";
// The report header of a lookup of 1200 with the start-up settings: label none, 1 %, 3.3 V, series.
const char HEADER_1200[] = "SERIES                 1200    +/-  1.00%  Vapp= 3.30 Volts";

int count_lines_starting_with(const std::vector<std::string>& lines, const std::string& start) {
    int count = 0;
    for (const std::string& line : lines)
        count += line.compare(0, start.size(), start) == 0;
    return count;
}

TEST_F(StartUp, MainWindowHasItsTitleAndDesignedSize) {
    const window_size size = program.size_of(program.main_window());
    EXPECT_EQ(size.width, MAIN_WINDOW_W);
    EXPECT_EQ(size.height, MAIN_WINDOW_H);
    EXPECT_EQ(program.count_windows(MAIN_TITLE), 1);
    EXPECT_EQ(program.count_windows(ABOUT_TITLE), 0);
    EXPECT_EQ(program.count_windows(CONFIG_TITLE), 0);
}

TEST_F(StartUp, LogHoldsExactlyTheSixBannerLines) {
    const saved_log log = program.save_log();
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 7u) << log.bytes;
    EXPECT_EQ(lines[0], RULE);
    EXPECT_EQ(lines[1], "Resistor Combination Values Program");
    EXPECT_EQ(lines[2], std::string("Version ") + VERSION_TEXT);
    // asctime's layout: the day of the month right-aligned in two columns, no line end.
    EXPECT_TRUE(
        std::regex_match(lines[3], std::regex("Time: (Mon|Tue|Wed|Thu|Fri|Sat|Sun) "
                                              "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                              "[ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}")))
        << lines[3];
    EXPECT_EQ(lines[4], "GPL Version 2.0");
    EXPECT_EQ(lines[5], RULE);
    EXPECT_EQ(lines[6], SAVE_LINE);
    EXPECT_EQ(log.bytes.substr(log.bytes.size() - 2), "\r\n");
}

// Digits typed at once land after the 1200 that the field shows, and Enter looks the result up
// with the start-up tolerance, voltage and connection.
TEST_F(StartUp, TargetValueHasTheFocusAndShows1200) {
    program.type("5");
    program.key("Return");
    const std::vector<std::string> lines = program.save_log().lines();
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[6], "SERIES                12005    +/-  1.00%  Vapp= 3.30 Volts");
    EXPECT_EQ(lines.back(), SAVE_LINE);
}

// Nothing typed is dropped or changed by the field: letters, points and blanks stay, and the
// whole text is read, then refused with its first word.
TEST_F(StartUp, LettersBlanksAndSignsTypedIntoTargetValueAreKeptAndRead) {
    program.type("klmnop abcdef x.-+ QZ");
    program.key("Return");
    const std::vector<std::string> lines = program.save_log().lines();
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[6], "!Target Value: not a resistance: 1200klmnop");
}

// The toolkit's input field takes Shift+Enter and Ctrl+Enter as a move of the focus to the
// control above; neither may run the Go button's shortcut.
class EnterWithModifier : public program_test, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnterWithModifier, RunsNoLookup) {
    program.key(GetParam());
    const std::vector<std::string> lines = program.save_log().lines();
    EXPECT_EQ(count_lines_starting_with(lines, "SERIES "), 0);
    EXPECT_EQ(lines.size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(StartUp, EnterWithModifier, ::testing::Values("shift+Return", "ctrl+Return"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('+'));
                         });

TEST_F(StartUp, FileQuitEndsTheProgramWithStatusZero) {
    program.choose_menu("File", "Quit");
    EXPECT_EQ(program.wait_for_exit(), 0);
}

// Escape closes the small windows only: the log may hold work not yet saved.
TEST_F(StartUp, EscapeInEveryFieldLeavesTheMainWindowAndTheDividerOpen) {
    program.choose_menu("Tools", "Voltage Divider...");
    const window_id divider = program.wait_for_window("Voltage Divider");
    ASSERT_NE(divider, 0u);
    for (const spot field : {main_form::target_value, main_form::tolerance, main_form::voltage}) {
        program.click(field);
        program.key("Escape");
    }
    program.click(main_form::target_value);
    program.key("ctrl+a");
    program.type("470");
    program.key("Return");
    EXPECT_TRUE(program.running());
    EXPECT_EQ(program.count_windows(MAIN_TITLE), 1);
    EXPECT_EQ(program.count_windows("Voltage Divider"), 1);
    EXPECT_EQ(lines_after_banner(program.save_log()), start_up_report("470"));
}

TEST_F(StartUp, ClosingTheMainWindowWithTheDividerOpenEndsTheProgram) {
    program.choose_menu("Tools", "Voltage Divider...");
    ASSERT_NE(program.wait_for_window("Voltage Divider"), 0u);
    program.close_window(program.main_window());
    EXPECT_EQ(program.wait_for_exit(), 0);
}

TEST_F(StartUp, ClosingTheMainWindowEndsTheProgramWithStatusZero) {
    program.close_window(program.main_window());
    EXPECT_EQ(program.wait_for_exit(), 0);
}

} // namespace
