// A batch import writes exactly the log that the same targets give when each is typed into Target
// Value and looked up with Go, then its summary line, and the window shows it as a full redraw would,
// whatever the import and the log do to be fast.
#include "import_action.h"
#include "import_file.h"
#include "main_window_fixture.h"

#include <FL/fl_draw.H>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct file_line {
    std::string text;        // the line as it stands in the file, line end included
    std::string target_text; // what the user types for it into Target Value; empty for none
    bool skipped = false;    // reported as skipped; a blank line is neither a target nor skipped
};

// Targets spread over every decade of the table, with and without labels, and lines in the other
// shapes a file may hold: exponents, multipliers, an overlong label, CR LF, lines skipped.
std::vector<file_line> import_lines() {
    std::vector<file_line> lines = {{"4.7k\n", "4.7k"},
                                    {"1e3\r\n", "1000 "},
                                    {"  330\n", "330 "},
                                    {"100 ABCDEFGHIJKLMN\n", "100 ABCDEFGHIJ"},
                                    {"12.9 R2 pull-up\n", "12.9 R2"},
                                    {"0.5\n", "0.5 "},
                                    {"\n", ""},
                                    {"R17 1200\n", "R17 1200"},
                                    {"-5\n", "", true},
                                    {"11000000\n", "11000000 "},
                                    {"200M\n", "", true},
                                    {"10999999\n", "10999999 "}};
    std::mt19937 generator(42);
    std::uniform_real_distribution<double> decades(1, 6);
    for (int i = 1; i <= 50; i++) {
        const int target = static_cast<int>(std::pow(10, decades(generator)));
        const std::string label = i % 5 == 0 ? "" : "R" + std::to_string(i);
        lines.push_back({std::to_string(target) + " " + label + (i % 3 == 0 ? "\r\n" : "\n"),
                         std::to_string(target) + " " + label});
    }
    return lines;
}

class BatchImport : public main_window_test {
protected:
    void SetUp() override {
        main_window_test::SetUp();
        path = (std::filesystem::temp_directory_path() /
                ("rescombo_import_" + std::to_string(getpid()) + ".txt"))
                   .string();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        for (const file_line& line : lines)
            std::fputs(line.text.c_str(), file);
        ASSERT_EQ(std::fclose(file), 0);
    }

    void TearDown() override { std::remove(path.c_str()); }

    static void use_table(int code, int mode, double tolerance_percent) {
        last_selected_series = code;
        button_series->value(mode == 1);
        button_parallel->value(mode != 1);
        tolerance->value(tolerance_percent);
        res_create_set(code);
        res_create_current_combos(mode);
    }

    // The main window's pixels as the screen shows them.
    static std::vector<unsigned char> window_pixels() {
        main_window->make_current();
        const int w = main_window->w();
        const int h = main_window->h();
        unsigned char* image = fl_read_image(nullptr, 0, 0, w, h);
        std::vector<unsigned char> pixels(image, image + 3 * w * h);
        delete[] image;
        return pixels;
    }

    const std::vector<file_line> lines = import_lines();
    std::string path;
};

} // namespace

TEST_F(BatchImport, WritesTheSameLogAsLookingUpEachTargetByHand) {
    const struct {
        int code;
        int mode;
        double tolerance_percent;
    } cases[] = {
        {SERIES_E24_E96, 0, 0.1}, {SERIES_E24_E96, 1, 0.1}, {SERIES_E24, 1, 1}, {SERIES_E24, 0, 2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "code " << c.code << " mode " << c.mode << " tolerance " << c.tolerance_percent);
        use_table(c.code, c.mode, c.tolerance_percent);

        start_with_empty_log();
        fc_callback(path.c_str());
        const std::vector<std::string> imported = log_lines();

        start_with_empty_log();
        import_summary summary;
        for (std::size_t i = 0; i < lines.size(); i++) {
            if (!lines[i].target_text.empty()) {
                input_target->value(lines[i].target_text.c_str());
                go_button->do_callback();
                summary.targets++;
            }
            if (lines[i].skipped) {
                summary.skipped++;
                if (summary.first_skipped.size() < SKIPPED_LINES_SHOWN)
                    summary.first_skipped.push_back(i + 1);
            }
        }
        central_log->add_line(import_summary_line(summary).c_str());
        const std::vector<std::string> by_hand = log_lines();

        ASSERT_LT(by_hand.size(), static_cast<std::size_t>(browser_log::LINE_MAX)) << "every line still held";
        EXPECT_GT(by_hand.size(), 2 * lines.size());
        ASSERT_EQ(imported.size(), by_hand.size());
        for (std::size_t i = 0; i < by_hand.size(); i++)
            ASSERT_EQ(imported[i], by_hand[i]) << "log line " << i + 1;
    }
}

TEST_F(BatchImport, LeavesTheWindowAsAFullRedrawDrawsIt) {
    use_table(SERIES_E24_E96, 0, 0.1);
    // A full log, so that every new line also drops one and scrolls.
    for (int i = 0; i < browser_log::LINE_MAX; i++)
        central_log->add_line(("line " + std::to_string(i)).c_str());
    settle();

    fc_callback(path.c_str());
    settle();
    const std::vector<unsigned char> repainted = window_pixels();
    main_window->redraw();
    settle();
    EXPECT_TRUE(repainted == window_pixels()) << "the repaint after the import left pixels behind";
}
