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

// Today's reports fit the panel and show the vertical bar alone; a wider line brings the
// horizontal bar, with the newest line still in view above it, and the line can be scrolled
// into view with the bar's arrow.
TEST_F(LogPanel, HorizontalScrollBarComesOnlyWithALineWiderThanThePanel) {
    delete central_log;
    central_log = new browser_log;
    central_log->initialize(main_log);
    const std::string report_line = "   1000       200     1200.0   err=  0.00%    7.56mW   1.51mW";
    for (int i = 0; i < 40; i++)
        central_log->add_line(report_line.c_str());
    settle();
    EXPECT_TRUE(main_log->scrollbar.visible());
    EXPECT_FALSE(main_log->hscrollbar.visible()) << "a report line fits the panel";

    const std::string wide = std::string(150, 'w') + " the end";
    central_log->add_line(wide.c_str());
    settle();
    EXPECT_TRUE(main_log->scrollbar.visible());
    ASSERT_TRUE(main_log->hscrollbar.visible()) << "a line wider than the panel";
    EXPECT_TRUE(main_log->displayed(central_log->lines())) << "the newest line stays in view";
    EXPECT_EQ(main_log->position(), toolkit_bottom_position());

    // The bar's right arrow, clicked and held a moment, brings the line's end into view.
    const int arrow_x = main_log->hscrollbar.x() + main_log->hscrollbar.w() - 3;
    const int arrow_y = main_log->hscrollbar.y() + main_log->hscrollbar.h() / 2;
    Fl::e_x = arrow_x;
    Fl::e_y = arrow_y;
    Fl::e_x_root = arrow_x + main_window->x();
    Fl::e_y_root = arrow_y + main_window->y();
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::handle(FL_PUSH, main_window);
    for (int i = 0; i < 200 && main_log->hposition() < main_log->hscrollbar.maximum(); i++)
        Fl::wait(0.05);
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, main_window);
    EXPECT_GT(main_log->hposition(), 0);
    EXPECT_EQ(main_log->hposition(), main_log->hscrollbar.maximum()) << "scrolled to the line's end";

    // Once the wide line has left the log, the bar goes again.
    for (int i = 0; i < browser_log::LINE_MAX; i++)
        central_log->add_line(report_line.c_str());
    main_log->hposition(0);
    settle();
    EXPECT_FALSE(main_log->hscrollbar.visible());
    EXPECT_TRUE(main_log->scrollbar.visible());
}
