// File / Import on the real program: the toolkit's file chooser answered with the keyboard and
// the mouse, the reports read back from the log file the program saves.
#include "expected_log.h"
#include "program_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char CHOOSER_TITLE[] = "Import File";

// The chooser opens in the working directory: a name typed relative to it needs no slash,
// which the chooser would take as a change of directory at once.
void choose_file(program_session& program, const std::string& name) {
    program.type(name);
    program.key("Return");
}

struct import_case {
    const char* name;
    const char* fixture; // copied into the working directory first; none when null
    std::function<void(program_session&, window_id chooser)> answer;
    std::vector<std::string> logged; // what the import writes; ANY_PATH stands for a file's path
};

// The chooser's own path for a typed name of no file: the toolkit's chooser rewrites the name
// while it is typed, so the path is checked in the window's tests, not here.
const char ANY_PATH[] = "<path>";

// The lines as expected, each ANY_PATH taken from the line the program wrote in its place.
std::vector<std::string> with_paths_from(std::vector<std::string> expected,
                                         const std::vector<std::string>& written) {
    const std::size_t marker = sizeof ANY_PATH - 1;
    for (std::size_t i = 0; i < expected.size() && i < written.size(); i++) {
        const std::string rest = expected[i].substr(std::min(marker, expected[i].size()));
        if (expected[i].compare(0, marker, ANY_PATH) == 0 && written[i].size() > rest.size() &&
            written[i].compare(written[i].size() - rest.size(), rest.size(), rest) == 0)
            expected[i] = written[i];
    }
    return expected;
}

void PrintTo(const import_case& c, std::ostream* out) { *out << c.name; }

class Import : public program_test, public ::testing::WithParamInterface<import_case> {};

// Whatever the chooser's answer, Target Value is empty afterwards and has the focus: digits
// typed then look up a target of their own.
TEST_P(Import, WritesItsReportsAndLeavesTargetValueEmptyAndFocused) {
    const import_case& c = GetParam();
    if (c.fixture)
        std::filesystem::copy_file(std::string(FIXTURES_DIR) + "/" + c.fixture,
                                   program.working_dir() + "/" + c.fixture);

    program.choose_menu("File", "Import");
    const window_id chooser = program.wait_for_window(CHOOSER_TITLE);
    ASSERT_NE(chooser, 0u) << "File / Import showed no file chooser";
    ASSERT_TRUE(program.wait_for_focus(chooser));
    c.answer(program, chooser);
    ASSERT_TRUE(program.wait_for_no_window(CHOOSER_TITLE));
    ASSERT_TRUE(program.wait_for_focus(program.main_window()));

    program.type("470");
    program.key("Return");
    const std::vector<std::string> written = lines_after_banner(program.save_log());
    EXPECT_EQ(written, with_paths_from(concat({c.logged, start_up_report("470")}), written));
}

INSTANTIATE_TEST_SUITE_P(
    Chooser, Import,
    ::testing::Values(
        import_case{"ExampleFile", "import_example.txt",
                    [](program_session& p, window_id) { choose_file(p, "import_example.txt"); },
                    concat({start_up_report("1200 R17"),
                            start_up_report("4700 R18"),
                            start_up_report("330 "),
                            {"Import: 3 targets"}})},
        import_case{"EveryKindOfLine", "import_every_kind.txt",
                    [](program_session& p, window_id) { choose_file(p, "import_every_kind.txt"); },
                    concat({start_up_report("4700 R19"),
                            start_up_report("2200 R21"),
                            start_up_report("0.5 half"),
                            start_up_report("R20 1000"),
                            start_up_report("1000 R1"),
                            start_up_report("1200"),
                            start_up_report("4R7"),
                            start_up_report("20M"),
                            start_up_report("1200R17"),
                            start_up_report("470 R5"),
                            start_up_report("1000000"),
                            {"Import: 11 targets, 3 lines skipped: 6, 9, 10"}})},
        import_case{"Escape", nullptr, [](program_session& p, window_id) { p.key("Escape"); }, {}},
        import_case{"CancelButton",
                    nullptr,
                    [](program_session& p, window_id w) { p.click(w, chooser_form::cancel); },
                    {}},
        import_case{"MissingFile",
                    nullptr,
                    [](program_session& p, window_id) { choose_file(p, "no_such_file.txt"); },
                    {"File error.", std::string(ANY_PATH) + ": No such file or directory"}}),
    [](const ::testing::TestParamInfo<import_case>& info) { return info.param.name; });

} // namespace
