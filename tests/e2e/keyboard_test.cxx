// The main window used from the keyboard alone: the connection buttons reached with Tab and
// pressed with Space, and the shortcuts of File / Import, File / Quit and Save Log File.
#include "combination_table.h"
#include "expected_log.h"
#include "program_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

const bool PARALLEL = false;
const auto TOOLKIT_KEY_RELEASE_AND_REDRAW = std::chrono::milliseconds(400);

// From Target Value, where the program keeps the focus, Tab passes Tolerance%, Voltage and Go, in
// the order the eye reads them.
const char TAB_TO_SERIES[] = "Tab Tab Tab Tab";
const char TAB_TO_PARALLEL[] = "Tab Tab Tab Tab Tab";

class Keyboard : public program_test {
protected:
    // The lights as the screen shows them, once the toolkit has let go of a key-pressed button
    // (it lets go 0.15 s after the press, which used to put the light out again).
    void expect_lights(bool series) {
        std::this_thread::sleep_for(TOOLKIT_KEY_RELEASE_AND_REDRAW);
        EXPECT_EQ(program.pixel(program.main_window(), main_form::series_light) == main_form::LIGHT_LIT,
                  series);
        EXPECT_EQ(program.pixel(program.main_window(), main_form::parallel_light) == main_form::LIGHT_LIT,
                  !series);
    }
};

// Space on SERIES or PARALLEL does what a click does; the lit button, the header, the table and
// the powers of the next report agree.
TEST_F(Keyboard, SpaceOnAConnectionButtonThenEnterReportsThatConnection) {
    program.key(TAB_TO_PARALLEL);
    program.key("space");
    expect_lights(false);
    program.key("Return");
    program.key(TAB_TO_SERIES);
    program.key("space");
    expect_lights(true);
    program.key("Return");
    program.key(TAB_TO_SERIES);
    program.key("space");
    expect_lights(true);
    program.key("Return");
    EXPECT_EQ(lines_after_banner(program.save_log()),
              concat({E24_SELECTED, expected_report(SERIES_E24, PARALLEL, "1200", 1, 3.3), E24_SELECTED,
                      START_UP_REPORT_1200, E24_SELECTED, START_UP_REPORT_1200}));
}

// The shortcut reaches its item whichever field has the keyboard: Target Value (where Go leaves
// it), Tolerance% and Voltage.
TEST_F(Keyboard, CtrlIOpensTheImportFromEveryEntryField) {
    const struct {
        const char* field;
        spot at;
    } fields[] = {{"Target Value", main_form::target_value},
                  {"Tolerance%", main_form::tolerance},
                  {"Voltage", main_form::voltage}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        program.click(f.at);
        program.key("ctrl+i");
        const window_id chooser = program.wait_for_window("Import File");
        ASSERT_NE(chooser, 0u);
        program.key("Escape");
        ASSERT_TRUE(program.wait_for_no_window("Import File"));
    }
}

TEST_F(Keyboard, CtrlSSavesTheLog) {
    program.key("ctrl+s");
    const std::string name = program.wait_for_written_file("log_", ".txt");
    ASSERT_FALSE(name.empty()) << "Ctrl+S wrote no log file";
    EXPECT_EQ(lines_after_banner({name, program.read_file(name)}), std::vector<std::string>{});
}

TEST_F(Keyboard, CtrlQEndsTheProgramWithStatusZero) {
    program.click(main_form::tolerance);
    program.key("ctrl+q");
    EXPECT_EQ(program.wait_for_exit(), 0);
}

} // namespace
