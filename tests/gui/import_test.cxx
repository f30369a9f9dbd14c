// The import of target values: each target of a file looked up as the Go button would look it up
// typed, in file order, without touching Target Value; then one line that counts the targets and
// names the lines skipped.
#include "import_action.h"
#include "import_file.h"
#include "main_window_fixture.h"

#include <FL/Fl_File_Input.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_ask.H>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string fixture(const char* name) { return std::string(FIXTURES_DIR) + "/" + name; }

// The log that typing each Target Value text and pressing Go gives, after the given lines, then
// the import's summary line when one is given.
std::vector<std::string> looked_up_by_hand(const std::vector<std::string>& target_texts,
                                           const char* summary = nullptr) {
    // The lookups append to whatever the log holds and overwrite Target Value. Callers therefore
    // save the imported log and check the field first, then empty the log.
    for (const std::string& text : target_texts) {
        input_target->value(text.c_str());
        go_button->do_callback();
    }
    // Null leaves the summary out, for a cancelled or failed import, which writes none.
    if (summary)
        central_log->add_line(summary);
    return log_lines();
}

// Lines longer than any buffer a reader might hold: a long label, a number spread over a whole
// line, a line full of numbers after its target.
std::string very_long_lines() {
    const std::size_t LENGTH = 100000;
    std::string numbers_after_the_target = "2200 R5 ";
    // Stops at 99,998 characters: 8 for the opening text and 19,998 times 5. Only 2200 may become
    // a target, however many numbers follow it.
    while (numbers_after_the_target.size() + 5 <= LENGTH)
        numbers_after_the_target += "1000 ";
    const std::string long_label = "330 " + std::string(LENGTH - 4, 'A');
    // 99,996 zeros before 1200 make a number that still reads as 1200, but only if the reader
    // keeps the whole line together. The short line after it shows that reading resumes at the
    // right place.
    const std::string long_number = std::string(LENGTH - 4, '0') + "1200";
    return numbers_after_the_target + "\n" + long_label + "\n" + long_number + "\n4700 R6\n";
}

class Import : public main_window_test {};

} // namespace

TEST_F(Import, ExampleFileGivesOneReportPerLineHeadedByItsLabel) {
    // 777 is not in the file, so finding it afterwards shows that the import neither used nor
    // cleared the field.
    input_target->value("777");
    fc_callback(fixture("import_example.txt").c_str());
    const std::vector<std::string> imported = log_lines();

    std::vector<std::string> headers;
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    for (const std::string& line : imported)
        if (line.rfind("SERIES", 0) == 0)
            headers.push_back(line);
    EXPECT_EQ(headers,
              (std::vector<std::string>{"SERIES         R17     1200    +/-  1.00%  Vapp= 3.30 Volts",
                                        "SERIES         R18     4700    +/-  1.00%  Vapp= 3.30 Volts",
                                        "SERIES                  330    +/-  1.00%  Vapp= 3.30 Volts"}));
    EXPECT_STREQ(input_target->value(), "777") << "the targets do not pass through the field";

    start_with_empty_log();
    EXPECT_EQ(imported, looked_up_by_hand({"1200 R17", "4700 R18", "330 "}, "Import: 3 targets"))
        << "an imported target gives the same report as typing it";
}

TEST_F(Import, EachAcceptedLineIsLookedUpInFileOrder) {
    // The process id keeps test runs going on at the same time from writing the same file.
    const fs::path generated =
        fs::temp_directory_path() / ("rescombo-import-" + std::to_string(getpid()) + ".txt");
    {
        // The inner scope closes the stream, so all the text is on disk before the import opens
        // it. Binary mode keeps the line ends as written.
        std::ofstream out(generated, std::ios::binary);
        out << very_long_lines();
    }
    const struct {
        const char* name;
        std::string path;
        std::vector<std::string> target_texts; // as they would be typed into Target Value, in order
        const char* summary;
    } cases[] = {
        {"lines ended by LF",
         fixture("import_example.txt"),
         {"1200 R17", "4700 R18", "330 "},
         "Import: 3 targets"},
        {"lines ended by CR LF",
         fixture("import_example_crlf.txt"),
         {"1200 R17", "4700 R18", "330 "},
         "Import: 3 targets"},
        {"a byte-order mark before the first line",
         fixture("import_byte_order_mark.txt"),
         {"1200 R17", "4700 R18", "330 "},
         "Import: 3 targets"},
        {"a last line without a line end",
         fixture("import_no_final_line_end.txt"),
         {"1200 R17", "330 "},
         "Import: 2 targets"},
        {"blank lines around a target", fixture("import_blank_lines.txt"), {"1200 "}, "Import: 1 target"},
        {"only blank lines", fixture("import_only_blank_lines.txt"), {}, "Import: 0 targets"},
        {"an empty file", fixture("import_empty.txt"), {}, "Import: 0 targets"},
        {"number forms, ranges and labels",
         fixture("import_number_forms.txt"),
         {"4700 ", "1000 ", "0.5 ", "10999999 ", "11000000 ", "10999999.9 ", "100 ABCDEFGHIJ", "R17 1200",
          "220 R3", "500 x", "1200.7 R9"},
         "Import: 11 targets, 6 lines skipped: 7, 8, 14, 15, 16, 17"},
        {"every kind of line",
         fixture("import_every_kind.txt"),
         {"4k7 R19", "2.2k R21", "0.5 half", "R20 1000", "1000 R1", "1200", "4R7", "20M", "1200R17",
          "470R R5", "1M"},
         "Import: 11 targets, 3 lines skipped: 6, 9, 10"},
        {"a 100-character line gives one target",
         fixture("import_100_character_line.txt"),
         {"1200 R1", "330 R2"},
         "Import: 2 targets"},
        {"100,000-character lines give one target each",
         generated.string(),
         {"2200 R5", "330 AAAAAAAAAA", "1200 ", "4700 R6"},
         "Import: 4 targets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookups by hand of the case before have left their text in the field and their lines
        // in the log.
        restore_start_up_state();
        input_target->value("777");
        fc_callback(c.path.c_str());
        const std::vector<std::string> imported = log_lines();
        EXPECT_STREQ(input_target->value(), "777");

        start_with_empty_log();
        EXPECT_EQ(imported, looked_up_by_hand(c.target_texts, c.summary));
    }
    fs::remove(generated);
}

TEST_F(Import, TargetJustBelowTheLimitWritesItsHeaderAndTheClosestBelow) {
    const fs::path file = fs::temp_directory_path() / ("rescombo-limit-" + std::to_string(getpid()) + ".txt");
    {
        std::ofstream out(file, std::ios::binary);
        out << "10999999\n";
    }
    fc_callback(file.string().c_str());
    fs::remove(file);
    // The largest series pair gives 910000 + 910000 = 1820000, and (1820000 - 10999999) / 10999999
    // = -83.45%. About 6 uW at 3.30 V is shared by the two parts, so each power prints as 0.00mW.
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"SERIES             10999999    +/-  1.00%  Vapp= 3.30 Volts",
                                        "No combination within tolerance; the closest:",
                                        " 910000    910000   1820000.0   err=-83.45%    0.00mW   0.00mW",
                                        "Import: 1 target"}));
}

TEST_F(Import, UnreadableFileIsReportedOnceWithItsPathAndTheReason) {
    // On Linux a directory can be opened for reading and fails with EISDIR only at the first read,
    // so the two cases differ in where the error arises.
    const struct {
        const char* name;
        std::string path;
        int error;
    } cases[] = {
        {"a file that does not exist", fixture("no_such_file.txt"), ENOENT},
        {"a directory", FIXTURES_DIR, EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_with_empty_log();
        input_target->value("777");
        fc_callback(c.path.c_str());
        // The two error lines are the whole log: no summary follows. The reason comes from
        // strerror, so the test does not depend on the platform's wording.
        EXPECT_EQ(log_lines(),
                  (std::vector<std::string>{"File error.", c.path + ": " + std::strerror(c.error)}));
        EXPECT_STREQ(input_target->value(), "777") << "nothing was looked up";
    }
}

TEST_F(Import, NoFileMeansNothingToDo) {
    input_target->value("777");
    // FLTK's chooser returns null when cancelled. Unlike an empty file, that must not even write a
    // summary.
    fc_callback(nullptr);
    EXPECT_TRUE(log_lines().empty());
    EXPECT_STREQ(input_target->value(), "777");
}

namespace {

// A stream that yields its text and then fails, as a disk or a network share can.
struct failing_source {
    std::string text;
    // The next byte to hand out; once it reaches the size of the text, every further read fails.
    std::size_t offset = 0;
};

// Read function for fopencookie. It returns -1 with errno set, because 0 would mean an ordinary
// end of file and the error would go unseen.
ssize_t read_then_fail(void* cookie, char* buffer, std::size_t size) {
    failing_source& source = *static_cast<failing_source*>(cookie);
    if (source.offset == source.text.size()) {
        errno = EIO;
        return -1;
    }
    // A read may ask for more than is left, so it gets the smaller amount; the failure comes only
    // at the next call, when all the text has been delivered.
    const std::size_t n = std::min(size, source.text.size() - source.offset);
    std::memcpy(buffer, source.text.data() + source.offset, n);
    source.offset += n;
    return static_cast<ssize_t>(n);
}

void collect(std::int64_t milliohms, const char* label, void* context) {
    const std::int64_t MILLIOHMS_PER_OHM = 1000;
    // Whole division drops any part of an ohm, which the whole-ohm targets here do not have. An
    // empty label leaves the trailing space, as in "330 ".
    static_cast<std::vector<std::string>*>(context)->push_back(std::to_string(milliohms / MILLIOHMS_PER_OHM) +
                                                               " " + label);
}

} // namespace

TEST_F(Import, ReadErrorEndsTheReadingAndKeepsWhatWasRead) {
    // The last line has no line end, so it is cut off by the error itself and must still count as
    // a target.
    failing_source source = {"1200 R17\n4700 R18\n330", 0};
    // Only reading is provided. No close function is needed because source is a local that
    // outlives the stream.
    cookie_io_functions_t functions = {read_then_fail, nullptr, nullptr, nullptr};
    std::FILE* file = fopencookie(&source, "rb", functions);
    ASSERT_NE(file, nullptr);
    std::vector<std::string> targets;
    import_summary summary;
    EXPECT_EQ(read_import_file(file, collect, &targets, summary), EIO);
    std::fclose(file);
    EXPECT_EQ(targets, (std::vector<std::string>{"1200 R17", "4700 R18", "330 "}))
        << "the lines read before the failure are looked up";
}

// ---- The menu item with the toolkit's file chooser ----

namespace {

// Searches depth first, testing a child before what it contains, and returns the first match or
// null.
Fl_Widget* find_widget(Fl_Group* group, bool (*wanted)(Fl_Widget*)) {
    for (int i = 0; i < group->children(); i++) {
        Fl_Widget* child = group->child(i);
        if (wanted(child))
            return child;
        if (Fl_Group* inner = child->as_group())
            if (Fl_Widget* found = find_widget(inner, wanted))
                return found;
    }
    return nullptr;
}

bool is_file_name_field(Fl_Widget* w) { return dynamic_cast<Fl_File_Input*>(w) != nullptr; }
bool is_ok_button(Fl_Widget* w) { return dynamic_cast<Fl_Return_Button*>(w) != nullptr; }
// Fl_Return_Button derives from Fl_Button, so the OK button has to be ruled out first. The label
// is compared with fl_cancel, the toolkit's own text, which keeps the test right if that text is
// changed.
bool is_cancel_button(Fl_Widget* w) {
    return dynamic_cast<Fl_Return_Button*>(w) == nullptr && dynamic_cast<Fl_Button*>(w) != nullptr &&
           w->label() && std::strcmp(w->label(), fl_cancel) == 0;
}

// What the user does in the chooser: a path typed and OK, or Cancel (path null).
struct chooser_answer {
    const char* path;
    std::string title_seen;
    // Stays false if the timer never finds the chooser, which the tests check before trusting the
    // title.
    bool answered = false;
};

// Timer callback that runs inside the chooser's own event loop, while the code that opened it is
// still waiting. It takes the first shown window that has a label and is not the main window.
void answer_chooser(void* data) {
    chooser_answer& answer = *static_cast<chooser_answer*>(data);
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
        if (w == main_window || !w->label())
            continue;
        answer.title_seen = w->label();
        if (answer.path) {
            static_cast<Fl_File_Input*>(find_widget(w, is_file_name_field))->value(answer.path);
            find_widget(w, is_ok_button)->do_callback();
        } else {
            find_widget(w, is_cancel_button)->do_callback();
        }
        answer.answered = true;
        // FLTK timeouts fire once, so returning without repeating ends the polling after one
        // answer.
        return;
    }
    // The chooser is not up yet; look again in 0.05 seconds.
    Fl::repeat_timeout(0.05, answer_chooser, data);
}

} // namespace

TEST_F(Import, MenuItemLeavesTargetValueEmptyAndFocused) {
    // The table below keeps only pointers into these strings, so they must stay alive for the
    // whole loop.
    const std::string example = fixture("import_example.txt");
    const std::string missing = fixture("no_such_file.txt");
    const struct {
        const char* name;
        const char* chosen;
        std::vector<std::string> target_texts;
        bool file_error;
    } cases[] = {
        {"a file chosen", example.c_str(), {"1200 R17", "4700 R18", "330 "}, false},
        {"the chooser cancelled", nullptr, {}, false},
        {"a name typed for a file that does not exist", missing.c_str(), {}, true},
    };
    Fl_Widget* menu_bar = first_child_of_class<Fl_Menu_Bar>(main_window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restore_start_up_state();
        // Puts the focus elsewhere, so that the final check shows the import moved it to Target
        // Value.
        v_app->take_focus();
        chooser_answer answer = {c.chosen, "", false};
        // Has to be set before the menu item runs, since that call returns only when the chooser
        // is closed.
        Fl::add_timeout(0.05, answer_chooser, &answer);
        menu_[1].do_callback(menu_bar); // File / Import
        // answer is local to this round; a timer still pending would later write through a
        // dangling pointer.
        Fl::remove_timeout(answer_chooser, &answer);
        ASSERT_TRUE(answer.answered);
        EXPECT_EQ(answer.title_seen, "Import File");

        const std::vector<std::string> imported = log_lines();
        EXPECT_STREQ(input_target->value(), "");
        EXPECT_EQ(Fl::focus(), input_target);

        start_with_empty_log();
        std::vector<std::string> expected =
            looked_up_by_hand(c.target_texts, c.target_texts.empty() ? nullptr : "Import: 3 targets");
        if (c.file_error) {
            expected.push_back("File error.");
            expected.push_back(std::string(c.chosen) + ": " + std::strerror(ENOENT));
        }
        EXPECT_EQ(imported, expected);
    }
}

TEST_F(Import, CtrlITypedInTargetValueOpensTheImport) {
    input_target->take_focus();
    input_target->value("4k7");
    // Puts the cursor inside the text, where an inserted tab would land between the 4 and the k.
    input_target->position(1);
    chooser_answer answer = {nullptr, "", false};
    Fl::add_timeout(0.05, answer_chooser, &answer);
    static char tab[] = "\t";
    Fl::e_keysym = 'i';
    Fl::e_state = FL_CTRL;
    Fl::e_text = tab; // what a terminal-style keyboard map gives for Ctrl+I
    Fl::e_length = 1;
    Fl::handle(FL_KEYBOARD, main_window);
    // The event state is global, and a Ctrl left set would change how later key events are read.
    Fl::e_state = 0;
    Fl::remove_timeout(answer_chooser, &answer);
    EXPECT_TRUE(answer.answered);
    EXPECT_EQ(answer.title_seen, "Import File");
    // Only the tab is looked for, whatever else the import does to the field's text.
    EXPECT_EQ(std::string(input_target->value()).find('\t'), std::string::npos) << "no tab inserted";
}
