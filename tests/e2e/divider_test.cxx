// The Voltage Divider window on the real program: opened with Ctrl+D, its fields filled from the
// keyboard, Go pressed with Enter, and the report read back from the log file the program saves.
#include "divider_report.h"
#include "expected_log.h"
#include "member_lists.h"
#include "program_session.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char DIVIDER_TITLE[] = "Voltage Divider";

void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

class Divider : public program_test {
protected:
    // Opens the window with Ctrl+D from the main window and waits until Vin can take keys.
    window_id open_with_ctrl_d() {
        program.key("ctrl+d");
        const window_id divider = program.wait_for_window(DIVIDER_TITLE);
        EXPECT_NE(divider, 0u) << "Ctrl+D showed no window";
        EXPECT_TRUE(divider && program.wait_until_drawn(divider));
        EXPECT_TRUE(divider && program.wait_for_focus(divider));
        return divider;
    }

    // Types the fields in keyboard order from Vin, each replacing what the field held.
    void fill(const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); i++) {
            if (i > 0)
                program.key("Tab");
            program.key("ctrl+a BackSpace");
            program.type(values[i]);
        }
    }
};

TEST_F(Divider, CtrlDFieldsFromTheKeyboardAndEnterWriteTheReportIntoTheLog) {
    ASSERT_NE(open_with_ctrl_d(), 0u);
    fill({"12", "3", "0.5", "4k7", "470k", "0.1"});
    program.key("Return");

    divider_query query;
    ASSERT_TRUE(divider_query_of(12, 3, 0.5, "4k7", "470k", 0.1, &query));
    const std::vector<std::int64_t> members = in_milliohms(member_list("E24"));
    std::vector<std::string> report;
    write_divider_report(query, members.data(), static_cast<int>(members.size()), DEFAULT_RESULT_LIMIT,
                         collect, &report);
    ASSERT_GT(report.size(), 2u);
    EXPECT_EQ(lines_after_banner(program.save_log()), report);
}

TEST_F(Divider, VoutAboveVinWritesItsLineAndNoReport) {
    ASSERT_NE(open_with_ctrl_d(), 0u);
    fill({"5", "7.5"});
    program.key("Return");
    EXPECT_EQ(lines_after_banner(program.save_log()),
              std::vector<std::string>{"!Vout: not below Vin 5: 7.5"});
}

TEST_F(Divider, ToolsMenuOpensItToo) {
    program.choose_menu("Tools", "Voltage Divider...");
    EXPECT_NE(program.wait_for_window(DIVIDER_TITLE), 0u);
}

} // namespace
