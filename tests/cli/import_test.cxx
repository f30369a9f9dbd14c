// --import on the real rescombo-cli: a file that works in the window's File / Import gives the
// same reports here, from a file or from standard input; a file that cannot be read is named
// with the system's reason; output to a reader that has gone away ends the program quietly.
#include "cli_run.h"
#include "expected_output.h"
#include "preferred_values.h"
#include "process.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string FIXTURES = FIXTURES_DIR;

std::string file_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // An empty file makes this insertion set failbit on text, yet str() still gives the empty
    // string wanted for import_empty.txt. Binary mode keeps carriage returns and a byte order mark
    // as they are.
    text << file.rdbuf();
    return text.str();
}

class CliImportFile : public ::testing::TestWithParam<const char*> {};

// No lookup options are given, so this also holds the program's defaults to WINDOW_START_UP. The
// empty standard error shows that no line of these files is reported as skipped.
TEST_P(CliImportFile, GivesTheReportsOfFileImport) {
    const std::string path = FIXTURES + "/" + GetParam();
    const cli_result result = run_cli({"--import", path});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected_import_text(WINDOW_START_UP, path));
    EXPECT_EQ(result.err, "");
}

TEST_P(CliImportFile, ReadsStandardInputAsTheFile) {
    const std::string path = FIXTURES + "/" + GetParam();
    // The dash stands for standard input. Parallel is the connection WINDOW_START_UP does not
    // have, so the run also shows that the option reaches imported targets.
    const cli_result result = run_cli({"--connection", "parallel", "--import", "-"}, file_text(path));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected_import_text({SERIES_E24, false, 1, 3.3}, path));
}

INSTANTIATE_TEST_SUITE_P(Cli, CliImportFile,
                         ::testing::Values("import_example.txt", "import_example_crlf.txt",
                                           "import_byte_order_mark.txt", "import_no_final_line_end.txt",
                                           "import_blank_lines.txt", "import_100_character_line.txt",
                                           "import_empty.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest wants test names that are unique and free of dots, so
                             // the extension goes and the underscores turn into capitals:
                             // import_100_character_line.txt becomes Import100CharacterLine. A
                             // digit after an underscore is kept as it is and uses up the pending
                             // capital.
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             std::string camel;
                             bool upper = true;
                             for (char c : name) {
                                 if (c == '_') {
                                     upper = true;
                                     continue;
                                 }
                                 camel +=
                                     upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
                                 upper = false;
                             }
                             return camel;
                         });

TEST(CliImport, LabelsAndTheLookupSettingsAsInTheWindow) {
    const cli_result result =
        run_cli({"--eseries", "E24+E96", "--voltage", "5", "--import", "-"}, "1200 R7\n4k7 pull-up\n330\n");
    EXPECT_EQ(result.status, 0);
    // No --tolerance was given: for E24+E96 the expected tolerance is 0.1, not the 1 expected for
    // E24. The value 4k7 is expected as 4700, with its label kept.
    EXPECT_EQ(result.out, expected_text({SERIES_E24_E96, true, 0.1, 5}, {"1200 R7", "4700 pull-up", "330 "}));
}

TEST(CliImport, ReportsOnStandardOutputAndWhatWasSkippedOnStandardError) {
    // Skipped lines leave the status at 0; they are counted and listed by number on standard
    // error. The number of targets in each message equals the length of the list beside it, 11 in
    // both cases.
    const struct {
        const char* file;
        std::vector<std::string> targets;
        const char* err;
    } cases[] = {
        {"import_every_kind.txt",
         {"4700 R19", "2200 R21", "0.5 half", "0.2 1000", "1000 R1", "1200 ", "4.7 ", "20000000 ", "1200.17 ",
          "470 R5", "1000000 "},
         "Import: 11 targets, 3 lines skipped: 6, 9, 10\n"},
        {"import_number_forms.txt",
         {"4700 ", "1000 ", "0.5 ", "10999999 ", "11000000 ", "10999999.9 ", "100 ABCDEFGHIJ", "0.17 1200",
          "220 R3", "500 x", "1200.7 R9"},
         "Import: 11 targets, 6 lines skipped: 7, 8, 14, 15, 16, 17\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const cli_result result = run_cli({"--import", FIXTURES + "/" + c.file});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, expected_text(WINDOW_START_UP, c.targets));
        EXPECT_EQ(result.err, c.err);
    }
}

// The name becomes part of the test's name, so it must suit GoogleTest; the reason is the system's
// error text for the path.
struct unreadable_case {
    const char* name;
    std::string path;
    const char* reason;
};

class CliUnreadableImport : public ::testing::TestWithParam<unreadable_case> {};

TEST_P(CliUnreadableImport, NamesTheFileAndTheSystemsReasonAndExitsWithOne) {
    const cli_result result = run_cli({"--import", GetParam().path});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "rescombo-cli: " + GetParam().path + ": " + GetParam().reason + "\n");
}

// A missing file fails at opening, while on Linux a folder can be opened for reading and fails at
// the first read, so the two cases give different system errors.
INSTANTIATE_TEST_SUITE_P(Cli, CliUnreadableImport,
                         ::testing::Values(unreadable_case{"MissingFile", FIXTURES + "/no_such_file.txt",
                                                           "No such file or directory"},
                                           unreadable_case{"Folder", FIXTURES, "Is a directory"}),
                         [](const ::testing::TestParamInfo<unreadable_case>& info) {
                             return info.param.name;
                         });

// A reader that stops early, as `rescombo-cli ... | head` does: the program ends at once, with
// status 0 and nothing on standard error, although it had far more to write.
TEST(CliImport, ClosedPipeEndsTheProgramQuietlyWithStatusZero) {
    std::string targets;
    for (int i = 0; i < 20000; i++)
        targets += std::to_string(100 + i * 37) + "\n";
    char name[] = "/tmp/rescombo_cli_targets_XXXXXX";
    // Input comes from a file rather than a pipe, so the child can read at its own pace with
    // nobody feeding it. The name is unlinked at once: the descriptor keeps the data, and nothing
    // stays in /tmp if a later assertion ends the test early.
    const int targets_fd = mkostemp(name, O_CLOEXEC);
    ASSERT_NE(targets_fd, -1);
    unlink(name);
    ASSERT_EQ(write(targets_fd, targets.data(), targets.size()), static_cast<ssize_t>(targets.size()));
    // The child shares this descriptor's offset; without the rewind it would start at the end and
    // read no targets.
    lseek(targets_fd, 0, SEEK_SET);
    char error_name[] = "/tmp/rescombo_cli_error_XXXXXX";
    const int error_fd = mkostemp(error_name, O_CLOEXEC);
    ASSERT_NE(error_fd, -1);
    unlink(error_name);
    int output[2];
    // Close-on-exec matters for the read end: a copy left open in the child would count as a
    // reader, and its writes would not fail after the test closes its own.
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);

    child_streams streams;
    streams.in = targets_fd;
    streams.out = output[1];
    streams.err = error_fd;
    const pid_t pid = spawn({RESCOMBO_CLI_BINARY, "--eseries", "E24+E96", "--connection", "parallel",
                             "--tolerance", "1", "--import", "-"},
                            streams);
    // With the parent's write end closed, the read below sees end of file if the child exits
    // without output, instead of blocking.
    close(output[1]);
    char first[64];
    // Blocks until some output arrives; closing the last read end then makes the child's further
    // writes fail.
    const ssize_t n = read(output[0], first, sizeof first);
    close(output[0]);
    int status = -1;
    const bool ended = wait_for_exit(pid, std::chrono::seconds(60), status);
    if (!ended)
        terminate(pid);
    char error_text[256];
    // The child's writes move the shared offset, so it goes back to the start before the read.
    lseek(error_fd, 0, SEEK_SET);
    const ssize_t error_length = read(error_fd, error_text, sizeof error_text);
    close(error_fd);
    close(targets_fd);

    EXPECT_GT(n, 0);
    EXPECT_TRUE(ended);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(error_length, 0) << std::string(error_text, error_length > 0 ? error_length : 0);
}

// Any other failed write is a failure, named.
TEST(CliImport, FullDeviceIsReportedWithStatusOne) {
    // On Linux /dev/full opens normally and fails each write with ENOSPC, which gives the expected
    // message its last words.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_NE(full, -1);
    char error_name[] = "/tmp/rescombo_cli_error_XXXXXX";
    const int error_fd = mkostemp(error_name, O_CLOEXEC);
    ASSERT_NE(error_fd, -1);
    unlink(error_name);
    child_streams streams;
    streams.out = full;
    streams.err = error_fd;
    const pid_t pid = spawn({RESCOMBO_CLI_BINARY, "1200"}, streams);
    int status = -1;
    EXPECT_TRUE(wait_for_exit(pid, std::chrono::seconds(30), status));
    char error_text[256] = {};
    lseek(error_fd, 0, SEEK_SET);
    const ssize_t error_length = read(error_fd, error_text, sizeof error_text - 1);
    close(error_fd);
    close(full);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(std::string(error_text, error_length > 0 ? error_length : 0),
              "rescombo-cli: standard output: No space left on device\n");
}

} // namespace
