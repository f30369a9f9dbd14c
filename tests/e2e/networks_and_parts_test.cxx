// The Resistors choice and the series choice's "Parts File..." on the real program, driven with
// the mouse and the keyboard, the reports read back from the log file the program saves.
#include "combination_table.h"
#include "expected_log.h"
#include "program_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const bool SERIES = true;
const char PARTS_CHOOSER_TITLE[] = "Parts File";
const char IMPORT_CHOOSER_TITLE[] = "Import File";
const std::string KIT = std::string(SAMPLES_DIR) + "/e12_kit.txt";
const std::vector<std::string> KIT_SELECTED = {"Setting to e12_kit.txt  Values...", "...1953 combinations."};

void copy_into(const program_session& program, const std::string& from, const std::string& name) {
    std::filesystem::copy_file(from, program.working_dir() + "/" + name);
}

// Answers an open file chooser with a name relative to the folder it shows (a slash typed into it
// changes folder at once). Ctrl+A first: a chooser that starts at a file shows that file's name.
void choose_file(program_session& program, const char* title, const std::string& name) {
    const window_id chooser = program.wait_for_window(title);
    ASSERT_NE(chooser, 0u) << "no chooser titled " << title;
    ASSERT_TRUE(program.wait_for_focus(chooser));
    program.key("ctrl+a");
    program.type(name);
    program.key("Return");
    ASSERT_TRUE(program.wait_for_no_window(title));
    ASSERT_TRUE(program.wait_for_focus(program.main_window()));
}

void cancel_chooser(program_session& program, const char* title) {
    const window_id chooser = program.wait_for_window(title);
    ASSERT_NE(chooser, 0u) << "no chooser titled " << title;
    ASSERT_TRUE(program.wait_for_focus(chooser));
    program.click(chooser, chooser_form::cancel);
    ASSERT_TRUE(program.wait_for_no_window(title));
    ASSERT_TRUE(program.wait_for_focus(program.main_window()));
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

using NetworksAndParts = program_test;

} // namespace

TEST_F(NetworksAndParts, ThreeResistorsLookUpAndImportThenTwoGivesPairsAgain) {
    copy_into(program, std::string(FIXTURES_DIR) + "/import_example.txt", "import_example.txt");
    program.choose_resistors("3");
    program.key("ctrl+a"); // Target Value keeps its text
    program.type("1234");
    program.key("Return");
    program.wait_for_work_to_end(); // the starters wait meanwhile, as a person would
    program.choose_menu("File", "Import");
    choose_file(program, IMPORT_CHOOSER_TITLE, "import_example.txt");
    program.wait_for_work_to_end();
    program.choose_resistors("2");
    program.type("1200");
    program.key("Return");

    std::vector<std::vector<std::string>> expected = {{"Setting to 3 Resistors..."}};
    for (const char* target : {"1234", "1200 R17", "4700 R18", "330 "})
        expected.push_back(expected_network_report(SERIES_E24, SERIES, target, 1, 3.3));
    expected.push_back({"Import: 3 targets"});
    expected.push_back({"Setting to 2 Resistors..."});
    expected.push_back(start_up_report("1200"));
    EXPECT_EQ(lines_after_banner(program.save_log()), concat(expected));
}

TEST_F(NetworksAndParts, FourResistorsLookUpAndImportThenTwoGivesPairsAgain) {
    copy_into(program, std::string(FIXTURES_DIR) + "/import_example.txt", "import_example.txt");
    program.choose_resistors("4");
    program.key("ctrl+a"); // Target Value keeps its text
    program.type("1234");
    program.key("Return");
    program.wait_for_work_to_end(); // the starters wait meanwhile, as a person would
    program.choose_menu("File", "Import");
    choose_file(program, IMPORT_CHOOSER_TITLE, "import_example.txt");
    program.wait_for_work_to_end();
    program.choose_resistors("2");
    program.type("1200");
    program.key("Return");

    std::vector<std::vector<std::string>> expected = {{"Setting to 4 Resistors..."}};
    for (const char* target : {"1234", "1200 R17", "4700 R18", "330 "})
        expected.push_back(expected_network4_report(SERIES_E24, SERIES, target, 1, 3.3));
    expected.push_back({"Import: 3 targets"});
    expected.push_back({"Setting to 2 Resistors..."});
    expected.push_back(start_up_report("1200"));
    EXPECT_EQ(lines_after_banner(program.save_log()), concat(expected));
}

// A kit read, a lookup; then a refused file and a cancelled chooser: the kit stays in force.
TEST_F(NetworksAndParts, KitChosenServesLookupsAndStaysThroughABadFileAndACancel) {
    copy_into(program, KIT, "e12_kit.txt");
    copy_into(program, std::string(FIXTURES_DIR) + "/parts_out_of_range.txt", "parts_out_of_range.txt");
    program.choose_eseries("Parts File...");
    choose_file(program, PARTS_CHOOSER_TITLE, "e12_kit.txt");
    program.type("1234");
    program.key("Return");
    program.choose_eseries("Parts File...", "Parts File...");
    choose_file(program, PARTS_CHOOSER_TITLE, "parts_out_of_range.txt");
    program.click(main_form::target_value);
    program.key("ctrl+a");
    program.type("4321");
    program.key("Return");
    program.choose_eseries("Parts File...", "Parts File...");
    cancel_chooser(program, PARTS_CHOOSER_TITLE);
    program.click(main_form::target_value);
    program.key("ctrl+a");
    program.type("150");
    program.key("Return");
    program.click(main_form::parallel);

    const std::vector<std::string> written = lines_after_banner(program.save_log());
    ASSERT_TRUE(hold_parts_file(KIT));
    const std::vector<std::string> first = expected_report(PARTS_SET_CODE, SERIES, "1234", 1, 3.3);
    const std::size_t refused_at = KIT_SELECTED.size() + first.size();
    ASSERT_GT(written.size(), refused_at + 1);
    EXPECT_EQ(written[refused_at], "File error.");
    EXPECT_TRUE(ends_with(written[refused_at + 1], "/parts_out_of_range.txt:3: out of range: 20M"))
        << written[refused_at + 1];
    EXPECT_EQ(written, concat({KIT_SELECTED,
                               first,
                               {"File error.", written[refused_at + 1]},
                               expected_report(PARTS_SET_CODE, SERIES, "4321", 1, 3.3),
                               expected_report(PARTS_SET_CODE, SERIES, "150", 1, 3.3),
                               KIT_SELECTED}));
}

// Over E24, as the program starts: a refused file and a cancelled chooser leave E24 in force and the
// choice on it, so that the next pick, counted from E24, lands on E12.
TEST_F(NetworksAndParts, BadFileAndCancelLeaveTheSeriesAndItsChoiceAsTheyWere) {
    copy_into(program, std::string(FIXTURES_DIR) + "/parts_not_a_resistance.txt", "kit.txt");
    program.choose_eseries("Parts File...", "E24 Series Values");
    choose_file(program, PARTS_CHOOSER_TITLE, "kit.txt");
    program.choose_eseries("Parts File...", "E24 Series Values");
    cancel_chooser(program, PARTS_CHOOSER_TITLE);
    program.click(main_form::target_value);
    program.key("ctrl+a");
    program.type("1200");
    program.key("Return");
    program.choose_eseries("E12 Series Values");

    const std::vector<std::string> written = lines_after_banner(program.save_log());
    ASSERT_GE(written.size(), 2u);
    EXPECT_TRUE(ends_with(written[1], "/kit.txt:12: not a resistance: 4k7x")) << written[1];
    EXPECT_EQ(written, concat({{"File error.", written[1]},
                               start_up_report("1200"),
                               {"Setting to E12  Values...", "...1891 combinations."}}));
}
