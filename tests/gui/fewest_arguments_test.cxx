// The Fewest Values window's fields: refused in the window's words, or passed on as typed.
#include "fewest_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A baseline that fewest_arguments accepts; each test alters its own copy, so a refusal comes from
// the altered field.
fewest_fields board_fields() { return {"board.txt", "", "either", "", "10", "1", "--eseries", "E24"}; }

TEST(FewestArguments, RefusesAFieldInTheWindowsWords) {
    // One changed field per case. A path of spaces counts as no file, and an empty tolerance as
    // not a number. 1e400 is a number but beyond the range of a double, hence its own message.
    struct refusal_case {
        void (*change)(fewest_fields&);
        const char* refusal;
    } const cases[] = {
        {[](fewest_fields& f) { f.targets_path = "  "; },
         "!Fewest Values: choose a file of targets or a bill of materials"},
        {[](fewest_fields& f) { f.tolerance = "abc"; }, "!Tolerance%: not a number: abc"},
        {[](fewest_fields& f) { f.tolerance = ""; }, "!Tolerance%: not a number: "},
        {[](fewest_fields& f) { f.tolerance = "-1"; }, "!Tolerance%: below 0: -1"},
        {[](fewest_fields& f) { f.tolerance = "1e400"; }, "!Tolerance%: not finite: 1e400"},
        {[](fewest_fields& f) { f.seconds = "0"; }, "!Seconds: not a whole number from 1 to 86400: 0"},
        {[](fewest_fields& f) { f.value_cost = "2.5"; },
         "!Value cost: not a whole number from 1 to 1000: 2.5"},
    };
    for (const refusal_case& c : cases) {
        // A fresh copy for each case, so that an earlier bad field cannot cause the refusal.
        fewest_fields fields = board_fields();
        c.change(fields);
        std::vector<std::string> arguments;
        std::string refusal;
        EXPECT_FALSE(fewest_arguments(fields, arguments, &refusal)) << c.refusal;
        EXPECT_EQ(refusal, c.refusal);
    }
}

TEST(FewestArguments, PassesTheToleranceAsTypedAndABillOfMaterialsAsOne) {
    fewest_fields fields = board_fields();
    fields.targets_path = "board.kicad_sch";
    // A decimal comma is accepted and goes out as a point, 0.1 in the expected list.
    fields.tolerance = "0,1";
    fields.connection = "parallel";
    fields.held_path = "reels.txt";
    fields.value_cost = "3";
    std::vector<std::string> arguments;
    std::string refusal;
    ASSERT_TRUE(fewest_arguments(fields, arguments, &refusal)) << refusal;
    // The .kicad_sch file goes out under --bom, where board.txt goes under --import. The optional
    // --have and --value-cost follow the series.
    const std::vector<std::string> expected = {
        "fewest",       "--bom",    "board.kicad_sch", "--tolerance",  "0.1",
        "--connection", "parallel", "--seconds",       "10",           "--eseries",
        "E24",          "--have",   "reels.txt",       "--value-cost", "3"};
    EXPECT_EQ(arguments, expected);
}

TEST(FewestArguments, ASpanOtherThanTheUsualOneFollowsTheSeries) {
    fewest_fields fields = board_fields();
    fields.span = "0.1-10M";
    std::vector<std::string> arguments;
    std::string refusal;
    ASSERT_TRUE(fewest_arguments(fields, arguments, &refusal)) << refusal;
    // The connection "either" is passed as "any". --have and --value-cost are absent, as this test
    // sets neither field.
    const std::vector<std::string> expected = {
        "fewest",    "--import", "board.txt", "--tolerance", "1",      "--connection", "any",
        "--seconds", "10",       "--eseries", "E24",         "--span", "0.1-10M"};
    EXPECT_EQ(arguments, expected);
}

TEST(FewestArguments, TheProgramsMessagesNameTheWindow) {
    // The program's name and colon give way to the window's; a line without that prefix passes
    // unchanged.
    EXPECT_EQ(fewest_log_line("rescombo-cli: no targets"), "!Fewest Values: no targets");
    EXPECT_EQ(fewest_log_line("Import: 6 targets"), "Import: 6 targets");
}

} // namespace
