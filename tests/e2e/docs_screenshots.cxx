// Takes the documentation's pictures of the real program: docs_screenshots OUTPUT_DIR
// (scripts/screenshots runs it). Each picture is a case, so a failure names the one missing.
#include "program_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Set by main before the cases run; they only read it.
std::string output_dir;

class Screenshot : public program_test {
protected:
    // Waits for the window to be drawn first, so that the picture is not of a half-painted one. A
    // failed ASSERT here leaves only this method, and the calling case goes on with its next step.
    void take(window_id window, const char* file) {
        ASSERT_TRUE(program.wait_until_drawn(window));
        const std::string path = output_dir + "/" + file;
        ASSERT_TRUE(program.screenshot(window, path)) << path;
        std::printf("wrote %s\n", path.c_str());
    }
};

TEST_F(Screenshot, MainWindow) { take(program.main_window(), "main-window.png"); }

TEST_F(Screenshot, Lookup) {
    // The pixels are taken before Return: taken afterwards, they might already hold the report,
    // and the wait for a change would then run out.
    const std::string before = program.pixels(program.main_window());
    program.key("Return");
    ASSERT_TRUE(program.wait_for_change(program.main_window(), before));
    take(program.main_window(), "lookup.png");
}

// Networks of three E24 resistors for 1234 ohms at 0.1 %, in a window widened to the report's lines.
TEST_F(Screenshot, ThreeResistorReport) {
    ASSERT_TRUE(program.resize_window(program.main_window(), 760, 637));
    program.choose_resistors("3");
    program.click(main_form::tolerance);
    // Clears the field first, as typing would otherwise add to the text already there.
    program.key("ctrl+a BackSpace");
    program.type("0.1");
    program.click(main_form::target_value);
    program.key("ctrl+a BackSpace");
    program.type("1234");
    // Taken after the typing, so that the change waited for is the report and not the new field
    // texts.
    const std::string before = program.pixels(program.main_window());
    program.key("Return");
    ASSERT_TRUE(program.wait_for_change(program.main_window(), before));
    take(program.main_window(), "three-resistors.png");
}

TEST_F(Screenshot, AboutWindow) {
    program.choose_menu("Help", "About");
    const window_id about = program.wait_for_window(ABOUT_TITLE);
    ASSERT_NE(about, 0u);
    take(about, "about-window.png");
}

// The panel with a log folder set, as a user's earlier run left it in the preferences, and its
// Series tab.
TEST(ScreenshotOfSettings, ConfigWindow) {
    // This case starts its own session instead of using the fixture's, because the preferences
    // must be in the home folder before the program starts.
    const std::string home = std::filesystem::temp_directory_path() / "rescombo-docs-home";
    std::filesystem::create_directories(home + "/.fltk/rescombo");
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the program can read it.
    std::ofstream(home + "/.fltk/rescombo/rescombo.prefs")
        << "; FLTK preferences file format 1.0\n; vendor: rescombo\n; application: rescombo\n\n[.]\n\n"
        << "log_folder:/home/ada/Documents/resistor logs\n";
    {
        // The inner block ends the session before its home folder is removed below.
        program_session program;
        ASSERT_TRUE(program.start(home));
        program.choose_menu("Options", "Configure");
        const window_id config = program.wait_for_window(CONFIG_TITLE);
        ASSERT_NE(config, 0u);
        ASSERT_TRUE(program.wait_until_drawn(config));
        const std::string path = output_dir + "/config-window.png";
        ASSERT_TRUE(program.screenshot(config, path));
        std::printf("wrote %s\n", path.c_str());
        // A fresh baseline with the first tab showing; the wait after the click then keeps the
        // second picture from repeating the first.
        const std::string before = program.pixels(config);
        program.click(config, config_form::series_tab);
        ASSERT_TRUE(program.wait_for_change(config, before));
        const std::string series_path = output_dir + "/config-series.png";
        ASSERT_TRUE(program.screenshot(config, series_path));
        std::printf("wrote %s\n", series_path.c_str());
    }
    std::filesystem::remove_all(home);
}

// The menus with their shortcuts, each open over the main window.
class MenuScreenshot : public program_test {
protected:
    void take_open(const char* menu, const char* file) {
        const std::string before = program.pixels(program.main_window());
        program.open_menu(menu);
        ASSERT_TRUE(program.wait_for_change(program.main_window(), before));
        const std::string path = output_dir + "/" + file;
        // Takes the screen over the window and not the window alone, so that the open menu lying
        // on top is in the picture. Escape closes the menu only afterwards.
        ASSERT_TRUE(program.screenshot_of_screen_over(program.main_window(), path));
        std::printf("wrote %s\n", path.c_str());
        program.key("Escape");
    }
};

TEST_F(MenuScreenshot, FileMenu) { take_open("File", "file-menu.png"); }

TEST_F(MenuScreenshot, ToolsMenu) { take_open("Tools", "tools-menu.png"); }

TEST_F(Screenshot, DividerWindow) {
    program.key("ctrl+d");
    const window_id divider = program.wait_for_window("Voltage Divider");
    ASSERT_NE(divider, 0u);
    // The keys go to whichever window has the focus, so typing must wait until the divider has it.
    ASSERT_TRUE(program.wait_for_focus(divider));
    // A regulator's feedback pair: 3.3 V out from a 0.8 V reference.
    for (const char* value : {"3.3", "0.8"}) {
        program.key("ctrl+a BackSpace");
        program.type(value);
        program.key("Tab");
    }
    take(divider, "divider-window.png");
    // Return is pressed in the divider window but its report appears in the main one, so the main
    // window's pixels are the ones watched.
    const std::string before = program.pixels(program.main_window());
    program.key("Return");
    ASSERT_TRUE(program.wait_for_change(program.main_window(), before));
    take(program.main_window(), "divider-report.png");
}

} // namespace

int main(int argc, char** argv) {
    // GoogleTest takes its own flags out of argv here, so the count below sees only the program
    // name and OUTPUT_DIR. Checked earlier, a run with a filter flag would be refused.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    output_dir = argv[1];
    return RUN_ALL_TESTS();
}
