// rescombo-cli against the real window: the lines the window saves in its log for a session of
// lookups and an import, and for lookups in E192 picked with the mouse, equal what rescombo-cli
// writes for the same lookups.
#include "expected_log.h"
#include "process.h"
#include "program_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const char IMPORTED_FILE[] = "import_example.txt";

std::vector<std::string> cli_lines(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), RESCOMBO_CLI_BINARY);
    std::string out;
    EXPECT_EQ(run(arguments, &out), 0);
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < out.size()) {
        const std::size_t end = out.find('\n', begin);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no LF";
            break;
        }
        lines.push_back(out.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

class CliMatchesWindow : public program_test {
protected:
    // Replaces the text of the field at the spot.
    void retype(spot field, const std::string& text) {
        program.click(field);
        program.key("ctrl+a BackSpace");
        program.type(text);
    }
};

TEST_F(CliMatchesWindow, SavedLogOfLookupsAndAnImportIsTheCliOutput) {
    const std::string imported = program.working_dir() + "/" + IMPORTED_FILE;
    std::filesystem::copy_file(std::string(FIXTURES_DIR) + "/" + IMPORTED_FILE, imported);

    // The start-up lookup.
    program.key("Return");
    // Parallel, with a tolerance and a voltage of its own.
    program.click(main_form::parallel);
    retype(main_form::tolerance, "2.5");
    retype(main_form::voltage, "5");
    retype(main_form::target_value, "4700");
    program.key("Return");
    // The union of E24 and E96, at its own tolerance; the voltage stays.
    program.choose_eseries("E24 and E96 Series Values");
    program.type("1000");
    program.key("Return");
    program.choose_menu("File", "Import");
    ASSERT_NE(program.wait_for_window("Import File"), 0u);
    program.type(IMPORTED_FILE);
    program.key("Return");
    ASSERT_TRUE(program.wait_for_no_window("Import File"));

    const std::vector<std::string> window_lines = lines_after_banner(program.save_log());
    const std::vector<std::string> union_parallel = {"--eseries", "E24+E96",   "--connection",
                                                     "parallel",  "--voltage", "5"};
    std::vector<std::string> import_arguments = union_parallel;
    import_arguments.insert(import_arguments.end(), {"--import", imported});
    EXPECT_EQ(window_lines,
              concat({cli_lines({"1200"}),
                      E24_SELECTED,
                      cli_lines({"--connection", "parallel", "--tolerance", "2.5", "--voltage", "5", "4k7"}),
                      UNION_SELECTED,
                      cli_lines(concat({union_parallel, {"1k"}})),
                      cli_lines(import_arguments),
                      {"Import: 3 targets"}}));
}

// The series choice's last item picked with the mouse sets 0.10 %, as --eseries E192 does by
// default; the lookups of both connections are the command line's lines.
TEST_F(CliMatchesWindow, E192PickedWithTheMouseGivesTheLinesOfEseriesE192) {
    const std::vector<std::string> selected = {"Setting to E192  Values...", "...462241 combinations."};
    program.choose_eseries("E192 Series Values");
    program.type("1000");
    program.key("Return");
    retype(main_form::target_value, "20");
    program.key("Return");
    program.click(main_form::parallel);
    retype(main_form::target_value, "4990");
    program.key("Return");

    EXPECT_EQ(lines_after_banner(program.save_log()),
              concat({selected, cli_lines({"--eseries", "E192", "1000", "20"}), selected,
                      cli_lines({"--eseries", "E192", "--connection", "parallel", "4990"})}));
}

struct typed_word {
    const char* typed;   // typed into Target Value with the keyboard, then Enter
    const char* refused; // the one line the window writes for it; null: the report of rescombo-cli
};

// Each resistance word gives what rescombo-cli gives for it; any other text its one line.
TEST_F(CliMatchesWindow, TargetValueReadsTheWordsOfTheCommandLine) {
    const typed_word words[] = {
        {"4700", nullptr},
        {"04700", nullptr},
        {"4k7", nullptr},
        {"4.7k", nullptr},
        {"47K", nullptr},
        {"1M", nullptr},
        {"2M2", nullptr},
        {"470R", nullptr},
        {"1k00", nullptr},
        {"1200.0", nullptr},
        {"4k7x", "!Target Value: not a resistance: 4k7x"},
        {"-1200", "!Target Value: not a resistance: -1200"},
        {"1e3", "!Target Value: not a resistance: 1e3"},
        {"0.0005", "!Target Value: finer than a milliohm: 0.0005"},
        {"0", "!Target Value: outside 0.001 to 100000000 ohms: 0"},
        {"99999999999", "!Target Value: outside 0.001 to 100000000 ohms: 99999999999"},
    };
    std::vector<std::vector<std::string>> expected;
    program.key("ctrl+a");
    for (const typed_word& word : words) {
        // A refused text stays selected: typing replaces it.
        program.type(word.typed);
        program.key("Return");
        if (!word.refused)
            program.key("ctrl+a");
        expected.push_back(word.refused ? std::vector<std::string>{word.refused} : cli_lines({word.typed}));
    }
    // A series change empties the field.
    program.choose_eseries("E24 Series Values");
    program.key("Return");
    expected.push_back(E24_SELECTED);
    expected.push_back({"!Target Value: empty."});
    EXPECT_EQ(lines_after_banner(program.save_log()), concat(expected));
}

} // namespace
