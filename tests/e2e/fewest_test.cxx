// Tools / Fewest Values... on the real program: a targets file named in its window, the report in the
// log as rescombo-cli writes it, the import's summary after it.
#include "expected_log.h"
#include "process.h"
#include "program_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

const char WINDOW_TITLE[] = "Fewest Values";
const char BOARD[] = "fewest_board.txt";
const char SUMMARY[] = "Import: 6 targets, 2 lines skipped: 1, 7";

std::vector<std::string> lines_of_text(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The log's lines from the report's header on: the lines of earlier saves come before it.
std::vector<std::string> report_lines(program_session& program) {
    const std::vector<std::string> lines = lines_after_banner(program.save_log());
    for (std::size_t i = 0; i < lines.size(); i++)
        if (lines[i].rfind("FEWEST VALUES", 0) == 0)
            return std::vector<std::string>(lines.begin() + i, lines.end());
    return {};
}

struct opening_case {
    const char* name;
    std::function<void(program_session&)> open;
};

void PrintTo(const opening_case& c, std::ostream* out) { *out << c.name; }

class FewestValues : public program_test, public ::testing::WithParamInterface<opening_case> {};

TEST_P(FewestValues, WritesTheReportOfTheChosenFileIntoTheLog) {
    std::filesystem::copy_file(std::string(FIXTURES_DIR) + "/" + BOARD, program.working_dir() + "/" + BOARD);
    std::string cli_report;
    ASSERT_EQ(run({RESCOMBO_CLI_BINARY, "fewest", "--tolerance", "1", "--eseries", "E24", "--import",
                   std::string(FIXTURES_DIR) + "/" + BOARD},
                  &cli_report),
              0);

    GetParam().open(program);
    const window_id window = program.wait_for_window(WINDOW_TITLE);
    ASSERT_NE(window, 0u) << "Fewest Values... showed no window";
    ASSERT_TRUE(program.wait_for_focus(window));
    // The targets field has the focus; Enter is Run.
    program.type(BOARD);
    program.key("Return");

    // The search runs beside the window: its last line, the summary, comes when it ends.
    std::vector<std::string> expected = lines_of_text(cli_report);
    expected.push_back(SUMMARY);
    std::vector<std::string> written = report_lines(program);
    for (int attempt = 0; attempt < 50 && (written.empty() || written.back() != SUMMARY); attempt++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        written = report_lines(program);
    }
    EXPECT_EQ(written, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Opening, FewestValues,
    ::testing::Values(opening_case{"ToolsMenu",
                                   [](program_session& p) { p.choose_menu("Tools", "Fewest Values..."); }},
                      opening_case{"CtrlF", [](program_session& p) { p.key("ctrl+f"); }}),
    [](const ::testing::TestParamInfo<opening_case>& info) { return std::string(info.param.name); });

} // namespace
