// The main window's typed fields read by the one grammar: the table of typed texts through Target
// Value, Tolerance% and Voltage; a refused field writes one line and no report; after a lookup the
// next target types over the last; the full log says when it starts dropping lines, and an import
// says how many of its reports no longer fit.
#include "import_action.h"
#include "log_actions.h"
#include "lookup_report.h"
#include "main_window_fixture.h"
#include "query_text.h"
#include "typed_texts.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Types texts into the main window's fields, runs the Go button's callback and compares the log
// with lines built by the program's own header format. The helper here builds the expected first
// line of a report, refused_words gives the part of a typed text that a refusal quotes, and go()
// empties the log before it runs the callback, so its result belongs to one lookup. The tests on a
// full log work on central_log directly, because they need lines to pile up over several lookups.
// Fields that a test leaves alone are expected to hold 1200, 1 and 3.3.
std::string header(const char* label, milliohms target, double tolerance, double voltage) {
    char line[LINE_BUFFER_SIZE];
    format_lookup_header(line, true, label, target, written_decimal(tolerance), voltage, "");
    return line;
}

// The words a refusal shows: the first, or with a unit apart the first two.
std::string refused_words(const std::string& text, const char* rule) {
    // Extraction skips blanks and splits at them, so "47 k" gives "47" and "k", which the
    // unit-apart rule joins again with one space. With a single word, second stays empty.
    std::istringstream words(text);
    std::string first, second;
    words >> first >> second;
    // Making a std::string of the macro's text compares the characters; two plain C strings would
    // be compared by address.
    return rule == std::string(RULE_UNIT_APART) ? first + " " + second : first;
}

class TypedFields : public main_window_test {
protected:
    // The log of one Go, alone.
    static std::vector<std::string> go() {
        // Emptied before the callback, so that the first line is this lookup's header or refusal
        // and not a line of an earlier pass.
        start_with_empty_log();
        go_button->do_callback();
        return log_lines();
    }
};

} // namespace

TEST_F(TypedFields, TargetValueReadsAsTheTableSays) {
    for (const typed_text_case& c : TYPED_TEXTS) {
        SCOPED_TRACE(c.text);
        input_target->value(c.text);
        const std::vector<std::string> lines = go();
        ASSERT_FALSE(lines.empty());
        // A null target_rule marks a text that the field accepts.
        if (c.target_rule) {
            // Comparing the whole list, not just its first line, also proves that no report
            // follows the refusal.
            EXPECT_EQ(lines, std::vector<std::string>{std::string("!Target Value: ") + c.target_rule + ": " +
                                                      refused_words(c.text, c.target_rule)});
        } else {
            EXPECT_EQ(lines[0], header(c.target_label, c.target_milliohms, 1, 3.3));
        }
    }
}

TEST_F(TypedFields, ToleranceAndVoltageReadAsTheTableSays) {
    for (const typed_text_case& c : TYPED_TEXTS) {
        SCOPED_TRACE(c.text);
        for (Fl_Value_Input* field : {tolerance, v_app}) {
            const bool is_tolerance = field == tolerance;
            // Both fields are set anew on each pass: the pass before left its text in one of them,
            // and a refused text there would spoil the check of the other.
            type_into(tolerance, "1");
            type_into(v_app, "3.3");
            type_into(field, c.text);
            const std::vector<std::string> lines = go();
            ASSERT_FALSE(lines.empty());
            if (c.number_rule) {
                // These two fields quote the whole typed text, where Target Value quotes only its
                // first word or two.
                EXPECT_EQ(lines, std::vector<std::string>{std::string("!") + field->label() + ": " +
                                                          c.number_rule + ": " + c.text});
            } else {
                // The target stays at 1200 ohms, passed in milliohms, and only the field under
                // test departs from 1 % or 3.3 volts.
                EXPECT_EQ(lines[0], header("", 1200 * MILLIOHMS_PER_OHM, is_tolerance ? c.number : 1,
                                           is_tolerance ? 3.3 : c.number));
            }
        }
    }
}

TEST_F(TypedFields, RefusedFieldWritesOneLineAndNoReport) {
    const struct {
        // The base class of both kinds of field: Target Value is such an input itself, while the
        // value fields hold one inside as their member input.
        Fl_Input_* field;
        const char* text;
        const char* line;
    } cases[] = {
        {&tolerance->input, "abc", "!Tolerance%: not a number: abc"},
        {&tolerance->input, "-1", "!Tolerance%: below 0: -1"},
        {&tolerance->input, "1.2.3", "!Tolerance%: not a number: 1.2.3"},
        {&tolerance->input, "1e400", "!Tolerance%: not finite: 1e400"},
        {&tolerance->input, "", "!Tolerance%: empty."},
        {&v_app->input, "five", "!Voltage: not a number: five"},
        {&v_app->input, "-3.3", "!Voltage: below 0: -3.3"},
        {input_target, "47 k", "!Target Value: unit apart from its value: 47 k"},
        {input_target, "", "!Target Value: empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A refused text stays in its field, as the last check of this loop shows, so without this
        // step the next case would meet the earlier refusal as well.
        restore_start_up_state();
        c.field->value(c.text);
        EXPECT_EQ(go(), std::vector<std::string>{c.line});
        EXPECT_STREQ(c.field->value(), c.text) << "the field keeps what was typed";
    }
}

// The value a lookup uses is the one its field shows, never one kept behind the text.
TEST_F(TypedFields, LookupUsesTheValueShownNotAnOlderOne) {
    type_into(tolerance, "0,5");
    tolerance->input.value("0.125"); // shown, without the field's callback
    // The two values must differ for this to prove anything: a lookup still using 0.5 would write
    // another header.
    EXPECT_EQ(go().at(0), header("", 1200 * MILLIOHMS_PER_OHM, 0.125, 3.3));
}

TEST_F(TypedFields, GoLeavesTheTargetSelectedWithTheFocus) {
    // One text that is accepted and one that is refused, since the selection is the same after
    // both.
    for (const char* text : {"4k7 R1", "4k7x"}) {
        SCOPED_TRACE(text);
        input_target->value(text);
        // Clears the focus first, so that the check below cannot pass on a focus left by the pass
        // before.
        Fl::focus(nullptr);
        go_button->do_callback();
        EXPECT_EQ(Fl::focus(), input_target);
        EXPECT_EQ(input_target->mark(), 0);
        EXPECT_EQ(input_target->position(), input_target->size()) << "the whole text selected";
    }
}

TEST_F(TypedFields, FullLogSaysOnceAfterStartUpAndAgainAfterEachSaveThatItDropsLines) {
    // Leaves room for at most five more lines, so the twelve lines of the next report must push
    // older ones out.
    for (int i = 0; i < browser_log::LINE_MAX - 5; i++)
        central_log->add_line("x");
    const std::size_t report = 12; // 1200 at 1 % in E24 series: a header and eleven pairs
    go_button->do_callback();
    std::vector<std::string> lines = log_lines();
    EXPECT_EQ(lines.back(), LOG_FULL_LINE) << "after the report whose lines pushed the first out";
    // The notice is at size - 1 and the twelve lines of the report stand just before it, so its
    // header is at size - 1 - 12. Calling rfind with position 0 tests only the start of the line.
    EXPECT_EQ(lines[lines.size() - 1 - report].rfind("SERIES", 0), 0u);

    go_button->do_callback();
    EXPECT_NE(log_lines().back(), LOG_FULL_LINE) << "said once";

    // The process id keeps runs that share the temporary folder apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rescombo_full_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_NE(central_log->write_log(folder.string()), nullptr);
    go_button->do_callback();
    EXPECT_EQ(log_lines().back(), LOG_FULL_LINE) << "the first drop after a save is said again";
    go_button->do_callback();
    EXPECT_NE(log_lines().back(), LOG_FULL_LINE);
    std::filesystem::remove_all(folder);
}

TEST_F(TypedFields, ImportSaysHowManyOfItsReportsNoLongerFit) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("rescombo_import_" + std::to_string(getpid()) + ".txt"))
            .string();
    const int TARGETS = 1000;
    {
        std::ofstream file(path);
        // Not a resistance, so it is the one skipped line, and the message below names it by its
        // number, 1.
        file << "x\n";
        for (int i = 0; i < TARGETS; i++)
            file << "1200 R" << i << "\n";
    }
    fc_callback(path.c_str());
    // Removed before the checks, so that a failed ASSERT leaves no file behind.
    std::remove(path.c_str());
    const std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(browser_log::LINE_MAX));
    // The log drops its oldest lines first, so a report that is cut loses its header before its
    // pairs.
    int whole_reports = 0; // a report is whole when its header is still held
    for (const std::string& line : lines)
        whole_reports += line.rfind("SERIES", 0) == 0;
    EXPECT_EQ(lines.back(), "Import: 1000 targets, 1 line skipped: 1; " +
                                std::to_string(TARGETS - whole_reports) +
                                " of their reports no longer fit the log: save after each import, or use "
                                "rescombo-cli --import");
    // Many reports of the import push lines out, yet the notice stands in the log once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(LOG_FULL_LINE)), 1);
}
