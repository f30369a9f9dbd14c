// Getting results out of the real program: the log file written by "Save Log File", and log
// lines selected with the mouse and read back from the system clipboard.
#include "expected_log.h"
#include "program_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string with_crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The name a save started at this time gives its file: the local date, then the seconds since
// local midnight.
std::string log_name_at(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char name[64];
    std::snprintf(name, sizeof name, "log_%02d%02d%02d%05d.txt", local.tm_year - 100, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    return name;
}

class SaveLog : public program_test {};

TEST_F(SaveLog, FileHoldsTheWholeLogEachLineEndedByCrLf) {
    program.key("Return");
    const std::time_t before = std::time(nullptr);
    const saved_log log = program.save_log();
    const std::time_t after = std::time(nullptr);

    // Names of one day compare in time order, and the day's comes first.
    EXPECT_GE(log.name, log_name_at(before));
    EXPECT_LE(log.name, log_name_at(after));
    const std::vector<std::string> lines = log.lines();
    ASSERT_GT(lines.size(), BANNER_TIME_LINE);
    EXPECT_TRUE(is_time_line(lines[BANNER_TIME_LINE])) << lines[BANNER_TIME_LINE];
    std::vector<std::string> banner = BANNER_WITHOUT_TIME;
    banner[BANNER_TIME_LINE] = lines[BANNER_TIME_LINE];
    EXPECT_EQ(log.bytes, with_crlf(concat({banner, START_UP_REPORT_1200, {SAVE_LINE}})));
}

TEST_F(SaveLog, LaterSaveHoldsTheEarlierSavesNameAndAnEmptyLine) {
    const saved_log first = program.save_log();
    const saved_log second = program.save_log();
    ASSERT_FALSE(first.name.empty());
    EXPECT_EQ(second.bytes, first.bytes + with_crlf({first.name, "", SAVE_LINE}));
}

// ---- Copying selected lines ----

enum class gesture_kind { click, shift_click, ctrl_click, drag };

struct gesture {
    gesture_kind kind;
    int line;
    int to_line; // where a drag ends
};

gesture click(int line) { return {gesture_kind::click, line, 0}; }
gesture shift_click(int line) { return {gesture_kind::shift_click, line, 0}; }
gesture ctrl_click(int line) { return {gesture_kind::ctrl_click, line, 0}; }
gesture drag(int from, int to) { return {gesture_kind::drag, from, to}; }

struct selection_case {
    const char* name;
    std::vector<gesture> gestures;
    std::vector<int> selected; // line numbers in log order
};

void PrintTo(const selection_case& c, std::ostream* out) { *out << c.name; }

class CopyLines : public program_test, public ::testing::WithParamInterface<selection_case> {
protected:
    // Fills the log past the panel (a series and a parallel report) and shows its first lines.
    void SetUp() override {
        program_test::SetUp();
        if (HasFatalFailure())
            return;
        program.key("Return");
        program.click(main_form::parallel);
        program.key("Return");
        log = program.save_log().lines();
        program.scroll_log_to_top();
    }

    void perform(const gesture& g) {
        switch (g.kind) {
        case gesture_kind::click:
            program.click(main_form::log_line(g.line));
            break;
        case gesture_kind::shift_click:
            program.click(main_form::log_line(g.line), "shift");
            break;
        case gesture_kind::ctrl_click:
            program.click(main_form::log_line(g.line), "ctrl");
            break;
        case gesture_kind::drag:
            program.drag(program.main_window(), main_form::log_line(g.line), main_form::log_line(g.to_line));
            break;
        }
    }

    std::vector<std::string> log; // as saved before the selection: lines 1 and on
};

TEST_P(CopyLines, ClipboardHoldsTheSelectedLinesInLogOrder) {
    ASSERT_GT(log.size(), 40u) << "the log should reach past the panel";
    for (const gesture& g : GetParam().gestures)
        perform(g);
    std::vector<std::string> expected;
    for (int line : GetParam().selected)
        expected.push_back(log[line - 1]);
    EXPECT_EQ(program.clipboard(), with_crlf(expected));
    EXPECT_EQ(program.clipboard("primary"), with_crlf(expected)) << "a middle click pastes the same";
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, CopyLines,
    ::testing::Values(selection_case{"Click", {click(3)}, {3}},
                      selection_case{"ClickOnAResultLine", {click(14)}, {14}},
                      selection_case{"ShiftClickDown", {click(2), shift_click(9)}, {2, 3, 4, 5, 6, 7, 8, 9}},
                      selection_case{"ShiftClickUp", {click(17), shift_click(12)}, {12, 13, 14, 15, 16, 17}},
                      selection_case{"CtrlClicksDown", {click(2), ctrl_click(8), ctrl_click(19)}, {2, 8, 19}},
                      selection_case{"CtrlClicksUp", {click(19), ctrl_click(8), ctrl_click(1)}, {1, 8, 19}},
                      selection_case{
                          "CtrlClickTakesALineOut", {click(4), shift_click(8), ctrl_click(6)}, {4, 5, 7, 8}},
                      selection_case{"ClickStartsAfresh", {click(4), shift_click(8), click(11)}, {11}},
                      selection_case{"DragDown", {drag(5, 10)}, {5, 6, 7, 8, 9, 10}},
                      selection_case{"DragUp", {drag(18, 13)}, {13, 14, 15, 16, 17, 18}}),
    [](const ::testing::TestParamInfo<selection_case>& info) { return info.param.name; });

} // namespace
