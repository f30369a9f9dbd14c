// Options / Configure's "Values from" and "to": the span of the seven series, kept between runs; a
// parts file in force keeps its values.
#include "divider_window.h"
#include "main_window_fixture.h"
#include "parts_file_action.h"
#include "settings.h"
#include "span_selection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Picks the two ends of the value span through their FLTK choices and checks the log, the kept
// setting and the engine's table. A pick takes effect at once with the other end as it stands, so
// changing both ends passes through a span in between that is logged too. With a series in force
// the table is rebuilt; with a parts file the span is only recorded. A new start is played by
// writing the setting and calling select_saved_span().
const int E12_ITEM = 3;

std::string fixture(const char* name) { return std::string(FIXTURES_DIR) + "/" + name; }

// Needs the callback call because setting a choice's value() in FLTK does not run it. The label
// must match a menu item.
void pick(Fl_Choice* choice, const char* label) {
    choice->value(choice->find_index(label));
    choice->do_callback();
}

class SpanChoice : public main_window_test {
protected:
    // Puts the default span back and empties both settings, so that no span or parts file kept by
    // one test reaches the next.
    void TearDown() override {
        select_span(DEFAULT_SPAN);
        write_setting(SETTING_SPAN, "");
        write_setting(SETTING_PARTS_FILE, "");
    }
};

TEST_F(SpanChoice, TheSpanInForcePickedAgainChangesNothing) {
    pick(choice_span_lower, "10");
    pick(choice_span_upper, "1M");
    EXPECT_EQ(log_lines(), std::vector<std::string>{});
    EXPECT_EQ(read_setting(SETTING_SPAN), "");
    EXPECT_EQ(res_current_set_count(), 7381);
}

// The parts table has 28 combinations, which is 7 * 8 / 2 for seven values, and neither pick may
// change it.
TEST_F(SpanChoice, WithPartsInForceASpanIsKeptForTheSeriesAndThePartsStay) {
    ASSERT_TRUE(select_parts_file(fixture("parts_kit.txt").c_str()));
    const std::vector<std::int64_t> parts = res_set_members();
    start_with_empty_log();

    pick(choice_span_lower, "0.1");
    pick(choice_span_upper, "10M");
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"Series values 0.1-1M: parts_kit.txt stays in force",
                                                     "Series values 0.1-10M: parts_kit.txt stays in force"}));
    // The ends are powers of ten: 0.1 is 10^-1 and 10M is 10^7.
    EXPECT_EQ(span_in_force(), (value_span{-1, 7}));
    EXPECT_EQ(read_setting(SETTING_SPAN), "0.1-10M") << "kept for the next run";
    EXPECT_EQ(res_set_members(), parts);
    EXPECT_EQ(res_current_set_count(), 28);

    // Shown again as kept, whatever the choices were left showing.
    choice_span_lower->value(0);
    choice_span_upper->value(0);
    show_span();
    EXPECT_STREQ(choice_span_lower->text(), "0.1");
    EXPECT_STREQ(choice_span_upper->text(), "10M");
}

// An empty text and both spellings of 10 to 1M leave the default span without a log line. A
// refused text is quoted in the log with its control characters shown as question marks, and the
// default stays.
TEST_F(SpanChoice, StartUpTakesTheKeptSpanOrRefusesAKeptTextThatIsNone) {
    const struct {
        const char* kept;
        std::vector<std::string> log;
    } cases[] = {
        {"", {}},
        {"10-1M", {}},
        {"10R-1000k", {}},
        {"1m-1M", {"!Span: not from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms (as 0.1-10M): 1m-1M"}},
        {"10-1M\x01\x7f",
         {"!Span: not from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms (as 0.1-10M): 10-1M??"}},
        {"@C1", {"!Span: not from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms (as 0.1-10M): @C1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        start_with_empty_log();
        write_setting(SETTING_SPAN, c.kept);
        select_saved_span();
        EXPECT_EQ(log_lines(), c.log);
        EXPECT_EQ(span_in_force(), DEFAULT_SPAN);
        EXPECT_EQ(res_current_set_count(), 7381);
    }
}

// Needs the core to build a series over any span: enable it once that has landed.
TEST_F(SpanChoice, APickRebuildsTheSeriesInForceAndEverySeriesPickedAfter) {
    pick(choice_span_lower, "0.1");
    // Seven decades of 24 values plus the end value make 169, and 169 * 170 / 2 = 14365.
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"Setting to E24 0.1-1M  Values...", "...14365 combinations."}));
    EXPECT_EQ(read_setting(SETTING_SPAN), "0.1-1M");
    EXPECT_STREQ(divider_set->label(), "Set: E24 0.1-1M")
        << "the Voltage Divider names the set it divides with";

    start_with_empty_log();
    eseries_choice()->value(E12_ITEM);
    eseries_choice()->picked(&menu_Preferred[E12_ITEM]);
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"Setting to E12 0.1-1M  Values...", "...3655 combinations."}));

    start_with_empty_log();
    pick(choice_span_upper, "10M");
    // The press rebuilds over the span just picked and logs the same count: 8 * 12 + 1 = 97
    // values, and 97 * 98 / 2 = 4753.
    button_parallel->do_callback();
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"Setting to E12 0.1-10M  Values...", "...4753 combinations.",
                                        "Setting to E12 0.1-10M  Values...", "...4753 combinations."}));

    // The usual span back gives today's table.
    start_with_empty_log();
    // Passes through 10-10M, with 73 values and 2701 pairs, before the second pick restores the
    // default, whose message names no span.
    pick(choice_span_lower, "10");
    pick(choice_span_upper, "1M");
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"Setting to E12 10-10M  Values...", "...2701 combinations.",
                                        "Setting to E12  Values...", "...1891 combinations."}));
    EXPECT_EQ(read_setting(SETTING_SPAN), "10-1M");

    // The next run starts over the span kept.
    restore_start_up_state();
    write_setting(SETTING_SPAN, "1k-10M");
    select_saved_span();
    // Four decades of E24 also make 97 values, hence the same 4753 as E12 over eight.
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"Setting to E24 1k-10M  Values...", "...4753 combinations."}));
    EXPECT_STREQ(choice_span_lower->text(), "1k");
    EXPECT_STREQ(choice_span_upper->text(), "10M");
}

} // namespace
