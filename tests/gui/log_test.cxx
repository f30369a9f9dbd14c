#include "browser_log.h"
#include "forms.h"
#include "program_window.h"

#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <string>

namespace {

class LogPanel : public testing::Test {
protected:
    static void SetUpTestSuite() { build_program_windows(); }

    // The scroll position the toolkit's own scroll-to-last-line gives for the current lines.
    static int toolkit_bottom_position() {
        const int kept = main_log->position();
        main_log->bottomline(browser_log::LINE_MAX);
        const int bottom = main_log->position();
        main_log->position(kept);
        return bottom;
    }

    static void add_numbered_lines(int first, int count) {
        for (int i = first; i < first + count; i++)
            central_log->add_line(("line " + std::to_string(i)).c_str());
    }
};

} // namespace

TEST_F(LogPanel, KeepsTheNewestLineInViewAfterEveryAppend) {
    // While the lines fit, the list stays at its top; then the newest line sits at the bottom.
    for (int i = 1; i <= 60; i++) {
        central_log->add_line(("line " + std::to_string(i)).c_str());
        ASSERT_EQ(main_log->position(), toolkit_bottom_position()) << "after line " << i;
    }
    EXPECT_GT(main_log->position(), 0);
    settle();
    EXPECT_TRUE(main_log->displayed(60));

    // The user scrolls up; the next line brings the list back to the newest line.
    main_log->topline(1);
    central_log->add_line("after scrolling up");
    EXPECT_EQ(main_log->position(), toolkit_bottom_position());
    settle();
    EXPECT_TRUE(main_log->displayed(central_log->lines()));
}

TEST_F(LogPanel, DropsTheOldestLineAtTheCap) {
    add_numbered_lines(1, browser_log::LINE_MAX);
    ASSERT_EQ(central_log->lines(), browser_log::LINE_MAX);
    EXPECT_STREQ(main_log->text(1), "line 1");

    main_log->select(2); // the second line written
    main_log->select(browser_log::LINE_MAX);
    central_log->add_line("newest");
    EXPECT_EQ(central_log->lines(), browser_log::LINE_MAX);
    EXPECT_EQ(main_log->size(), browser_log::LINE_MAX);
    EXPECT_STREQ(main_log->text(1), "line 2");
    EXPECT_STREQ(main_log->text(browser_log::LINE_MAX), "newest");
    EXPECT_TRUE(main_log->selected(1)) << "a selection stays with its line";
    EXPECT_TRUE(main_log->selected(browser_log::LINE_MAX - 1));
    EXPECT_FALSE(main_log->selected(browser_log::LINE_MAX)) << "a new line starts unselected";
    EXPECT_EQ(main_log->position(), toolkit_bottom_position());

    central_log->add_line("");
    EXPECT_STREQ(main_log->text(browser_log::LINE_MAX), "") << "an empty text is a line like any other";
    EXPECT_STREQ(main_log->text(1), "line 3");
}
