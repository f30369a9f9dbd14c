// rescombo-cli fewest as a script runs it: the report, CSV, the import's summary, the refusals and
// their exit statuses.
#include "cli_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string BOARD = std::string(FIXTURES_DIR) + "/fewest_board.txt";

// 2200 is no value of its own in the answer: 1200 and 1000, needed for R4 and R3 anyway, make it
// in series.
TEST(FewestCommand, ReportsTheBoardWithItsUnreachableTargetAndSkippedLines) {
    const cli_result result = run_cli({"fewest", "--import", BOARD});
    // An unreachable target is an answer, not a failure, so the status stays 0.
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> expected = {
        "FEWEST VALUES  E24  +/-  1.00%  series or parallel  6 targets",
        "Values: 4  1000 1200 3300 4700",
        "Proven fewest.",
        "R1             4700  single      4700               4700.0   err=  0.00%",
        "R2             2200  series      1200    1000       2200.0   err=  0.00%",
        "R3             1000  single      1000               1000.0   err=  0.00%",
        "R4             1200  single      1200               1200.0   err=  0.00%",
        "R5             3300  single      3300               3300.0   err=  0.00%",
        "R6         10000000  unreachable",
    };
    EXPECT_EQ(lines_of(result.out), expected);
    // The summary goes to the error stream, which keeps the report clean for a pipe. Its 6 targets
    // include the unreachable one.
    EXPECT_EQ(result.err, "Import: 6 targets, 2 lines skipped: 1, 7\n");
}

// 2350 has no single E24 value within 1 % (2326.5 to 2373.5), but two of 4700 in parallel make it
// exactly, so one value serves both targets.
TEST(FewestCommand, PairsShareValuesWhenThatNeedsFewer) {
    const cli_result result = run_cli({"-t", "1", "fewest", "4700", "2350"});
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> lines = lines_of(result.out);
    // Guards the indexes below: three lines of heading, then one line per target in the order
    // given, which puts 2350 at index 4.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "FEWEST VALUES  E24  +/-  1.00%  series or parallel  2 targets");
    EXPECT_EQ(lines[1], "Values: 1  4700");
    EXPECT_EQ(lines[4], "               2350  parallel    4700    4700       2350.0   err=  0.00%");
}

// 10 and 10 make both targets, 20 in series and 5 in parallel. The second case also checks that
// the connection may be typed in capitals and is still printed in small letters.
TEST(FewestCommand, ConnectionsNameTheirPairsInTheHeaderAndTheLines) {
    struct connection_case {
        const char* connection;
        const char* target;
        const char* header;
        const char* line;
    } const cases[] = {
        {"series", "20", "FEWEST VALUES  E6  +/-  1.00%  series  1 target",
         "                 20  series        10      10         20.0   err=  0.00%"},
        {"PARALLEL", "5", "FEWEST VALUES  E6  +/-  1.00%  parallel  1 target",
         "                  5  parallel      10      10        5.000   err=  0.00%"},
    };
    for (const connection_case& c : cases) {
        const cli_result result = run_cli({"fewest", "-e", "E6", "--connection", c.connection, c.target});
        EXPECT_EQ(result.status, 0) << c.connection;
        const std::vector<std::string> lines = lines_of(result.out);
        // Header, values, proof and the one target: a held or extra line would shift the index 3
        // used below.
        ASSERT_EQ(lines.size(), 4u) << c.connection;
        EXPECT_EQ(lines[0], c.header);
        EXPECT_EQ(lines[3], c.line);
    }
}

// An option given twice takes the value given last, before or after the word, as rescombo-cli's
// lookups take it.
TEST(FewestCommand, AnOptionGivenTwiceTakesTheValueGivenLast) {
    // Three options are repeated, with long and short forms mixed: tolerance goes from 1 to 2 and
    // the series from E12 to E6 across the word fewest, the connection from series to parallel
    // after it.
    const cli_result result = run_cli({"-t", "1", "-e", "E12", "fewest", "--tolerance=2", "-e", "E6", "-c",
                                       "series", "-c", "parallel", "5"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = lines_of(result.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "FEWEST VALUES  E6  +/-  2.00%  parallel  1 target");
}

// The union is named as --eseries names it, not as the window's setting line does.
TEST(FewestCommand, TheUnionIsNamedAsTheOptionNamesIt) {
    // No tolerance is given, so the header also pins the default that comes with this series: 0.10
    // %, where E24, E12 and E6 show 1.00 %.
    const cli_result result = run_cli({"fewest", "-e", "E24+E96", "1000"});
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> lines = lines_of(result.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "FEWEST VALUES  E24+E96  +/-  0.10%  series or parallel  1 target");
}

// 9800 is met by the held 5100 + 4700, so the count of values covers just the 150 still needed. A
// held value need not belong to the chosen series: 5100 is not in E6. The Held line stands between
// the values and the proof and appears here because values are held.
TEST(FewestCommand, HeldValuesCostNothingAndAreListed) {
    const cli_result result = run_cli(
        {"fewest", "-e", "E6", "--have", std::string(FIXTURES_DIR) + "/fewest_held.txt", "9800", "150"});
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> expected = {
        "FEWEST VALUES  E6  +/-  1.00%  series or parallel  2 targets",
        "Values: 1  150",
        "Held: 2  4700 5100",
        "Proven fewest.",
        "               9800  series      5100    4700       9800.0   err=  0.00%",
        "                150  single       150                150.0   err=  0.00%",
    };
    EXPECT_EQ(lines_of(result.out), expected);
}

TEST(FewestCommand, CsvHasARowPerTargetAndEmptyFieldsWhenUnreachable) {
    // The label keeps the quotes it was typed with. Because it holds quotes and a comma, the CSV
    // field is quoted and each inner quote doubled. A single leaves r2 empty; an unreachable
    // target leaves r1, r2, combined and error_percent empty, so its row still has seven fields.
    const cli_result result = run_cli({"fewest", "--format", "csv", "--import", "-"}, "1200 \"R,4\"\n3 R9\n");
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> expected = {
        "label,target,form,r1,r2,combined,error_percent",
        "\"\"\"R,4\"\"\",1200,single,1200,,1200.0,0.00",
        "R9,3,unreachable,,,,",
    };
    EXPECT_EQ(lines_of(result.out), expected);
    // With no line skipped, the import prints no summary.
    EXPECT_EQ(result.err, "");
}

// Too many targets to prove in a second: the answer still comes, with its bound.
TEST(FewestCommand, ATimeLimitEndsWithAValidAnswerAndItsBound) {
    // The targets look scattered but are the same on every run. They stay between 10 and 990009,
    // and the product stays near 1.02e9 at most, so it fits even a 32-bit long. From 10 the next
    // are 10320 and 739930.
    std::string targets;
    for (long t = 0, value = 10; t < 300; t++, value = value * 1031 % 990000 + 10)
        targets += std::to_string(value) + "\n";
    const cli_result result = run_cli({"fewest", "--seconds", "1", "--import", "-"}, targets);
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> lines = lines_of(result.out);
    // Three heading lines and the 300 targets.
    ASSERT_EQ(lines.size(), 303u);
    const std::string stopped = "Best found in 1 s; at least ";
    // rfind from position 0 can match at the start alone, so this asks whether the line begins
    // with the text.
    ASSERT_EQ(lines[2].rfind(stopped, 0), 0u) << lines[2];
    // A real bound, raised from below: above nothing, and no more than the values found.
    const long bound = std::stol(lines[2].substr(stopped.size()));
    EXPECT_GT(bound, 0);
    EXPECT_LE(bound, std::stol(lines[1].substr(std::string("Values: ").size())));
    // Being stopped early must not leave a target without its combination.
    for (std::size_t i = 3; i < lines.size(); i++)
        EXPECT_EQ(lines[i].find("unreachable"), std::string::npos) << lines[i];
}

// Status 2 is for arguments that are refused, status 1 for input that cannot be opened or read or
// that yields no target. An empty first_line means that some message must come but its words are
// not pinned. Reading /dev/stdin as the file lets a case carry its bill of materials in the table
// instead of in a fixture.
TEST(FewestCommand, RefusesWithAMessageAndItsExitStatus) {
    struct refusal_case {
        std::vector<std::string> arguments;
        std::string input;
        int status;
        std::string first_line;
    } const cases[] = {
        {{"fewest"}, "", 2, "rescombo-cli: no target: give one or more targets, --import FILE or --bom FILE"},
        {{"fewest", "4k7x"},
         "",
         2,
         "rescombo-cli: target '4k7x' is not a resistance (write it as 4700, 4k7, 4.7k or 2M2)"},
        {{"fewest", "--seconds", "0", "100"}, "", 2, ""},
        {{"fewest", "--connection", "both", "100"}, "", 2, ""},
        {{"fewest", "--voltage", "5", "100"}, "", 2, ""},
        {{"fewest", "--import", "/nonexistent/targets.txt"},
         "",
         1,
         "rescombo-cli: /nonexistent/targets.txt: No such file or directory"},
        {{"fewest", "--have", "/nonexistent/held.txt", "100"},
         "",
         1,
         "rescombo-cli: /nonexistent/held.txt: No such file or directory"},
        {{"fewest", "--import", "-"}, "# nothing\nQ1 Q2\n", 1, "Import: 0 targets, 2 lines skipped: 1, 2"},
        {{"fewest", "--value-cost", "0", "100"}, "", 2, ""},
        {{"fewest", "--value-cost", "1001", "100"}, "", 2, ""},
        {{"fewest", "--bom", "board.csv", "100"},
         "",
         2,
         "rescombo-cli: targets and --bom together: give one or the other"},
        {{"fewest", "--bom", "/nonexistent/board.csv"},
         "",
         1,
         "rescombo-cli: /nonexistent/board.csv: No such file or directory"},
        {{"fewest", "--bom", "/dev/stdin"},
         "Part,Value\nR1,1k\n",
         1,
         "rescombo-cli: /dev/stdin: no Value column and Reference (References, Ref or Designator) column in "
         "the header row"},
        {{"fewest", "--bom", "/dev/stdin"},
         "Ref,Value\n\"R1,1k\n",
         1,
         "rescombo-cli: /dev/stdin: a quoted field is not closed"},
        {{"fewest", "--bom", "/dev/stdin"}, "Ref,Value\nC1,1u\n", 1, "BOM: 0 resistors, 0 targets"},
    };
    for (const refusal_case& c : cases) {
        const cli_result result = run_cli(c.arguments, c.input);
        EXPECT_EQ(result.status, c.status) << c.arguments.back();
        // A refusal prints nothing on the output stream, so a script never takes a partial report
        // for a result. The last argument names the case when a check fails.
        EXPECT_EQ(result.out, "") << c.arguments.back();
        const std::vector<std::string> lines = lines_of(result.err);
        // Stops before lines[0] is read from an empty list, and makes sure that a refusal is never
        // silent.
        ASSERT_FALSE(lines.empty()) << c.arguments.back();
        if (!c.first_line.empty()) {
            EXPECT_EQ(lines[0], c.first_line);
        }
    }
}

// Blank lines are not counted as skipped, so no import summary comes before the message. A line
// such as "# nothing" in the refusals above is counted.
TEST(FewestCommand, NoTargetsReadEndsWithItsMessage) {
    const cli_result result = run_cli({"fewest", "--import", "-"}, "\n\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "rescombo-cli: no targets\n");
}

// A board's resistors in each format: references of one value form one target, unreadable values
// are listed with their reason, and parts not fitted are left out.
TEST(FewestCommand, ABillOfMaterialsGroupsReferencesByValue) {
    // The summary's count leaves out the skipped part: the schematic's 6 are three of 10000, two
    // of 4700 and one of 4.7, with R5 apart. In the text report a long label is cut to 15
    // characters, the last an ellipsis, which is three bytes in UTF-8 but takes one place in the
    // column.
    struct bom_case {
        const char* file;
        std::vector<std::string> out;
        std::string err;
    } const cases[] = {
        {"fewest_board.kicad_sch",
         {
             "FEWEST VALUES  E24  +/-  1.00%  series or parallel  3 targets",
             "Values: 2  4700 10000",
             "Proven fewest.",
             "R1,R4,R9      10000  single     10000              10000.0   err=  0.00%",
             "R2,R3          4700  single      4700               4700.0   err=  0.00%",
             "R8              4.7  unreachable",
         },
         "BOM: 6 resistors, 3 targets, 1 skipped:\n  R5: '\"tbd\"': not a resistance\n"},
        {"fewest_bom.csv",
         {
             "FEWEST VALUES  E24  +/-  1.00%  series or parallel  3 targets",
             "Values: 3  100 4700 10000",
             "Proven fewest.",
             "R1,R9              10000  single     10000              10000.0   err=  0.00%",
             "R2,R3               4700  single      4700               4700.0   err=  0.00%",
             "R10,R11,R12,R1\xe2\x80\xa6      100  single       100                100.0   err=  0.00%",
         },
         "BOM: 9 resistors, 3 targets, 1 skipped:\n  R5: 'abc': not a resistance\n"},
    };
    for (const bom_case& c : cases) {
        const cli_result result = run_cli({"fewest", "--bom", std::string(FIXTURES_DIR) + "/" + c.file});
        // Holds for the schematic too, though one of its targets is unreachable and one part was
        // skipped.
        EXPECT_EQ(result.status, 0) << c.file;
        EXPECT_EQ(lines_of(result.out), c.out) << c.file;
        EXPECT_EQ(result.err, c.err) << c.file;
    }
}

// The text report cuts this label short; CSV must not, since a program may read it. The commas in
// it make the field quoted.
TEST(FewestCommand, ABillOfMaterialsInCsvKeepsEveryReference) {
    const cli_result result =
        run_cli({"fewest", "-f", "csv", "--bom", std::string(FIXTURES_DIR) + "/fewest_bom.csv"});
    EXPECT_EQ(result.status, 0);
    // One header row and three targets; the group of five comes last.
    ASSERT_EQ(lines_of(result.out).size(), 4u);
    EXPECT_EQ(lines_of(result.out)[3], "\"R10,R11,R12,R13,R14\",100,single,100,,100.0,0.00");
}

// A line's own tolerance: 1200 at 20 % is met by 1000, 1010 at 0,5 % is not; a third word that is
// not a tolerance is ignored, and a mistyped one skips the line.
TEST(FewestCommand, ATargetLineMayCarryItsOwnTolerance) {
    // 20 % of 1200 admits 960 to 1440, so 1000 serves at (1000 - 1200) / 1200 = -16.67 %. For 1010
    // the default 1 % would admit 1000, as its lower edge is 999.9; its own 0.5 % starts at
    // 1004.95, so a 10 is added in series and the answer needs a third value. The decimal comma is
    // read like a point.
    const cli_result result = run_cli({"fewest", "-e", "E12", "--import", "-"},
                                      "1000 R1\n1200 R2 20%\n4700 R3 fit\n4700 R4 x%\n1010 R5 0,5%\n");
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> expected = {
        "FEWEST VALUES  E12  +/-  1.00%  series or parallel  4 targets",
        "Values: 3  10 1000 4700",
        "Proven fewest.",
        "R1             1000  single      1000               1000.0   err=  0.00%",
        "R2             1200  single      1000               1000.0   err=-16.67%",
        "R3             4700  single      4700               4700.0   err=  0.00%",
        "R5             1010  series      1000      10       1010.0   err=  0.00%",
    };
    EXPECT_EQ(lines_of(result.out), expected);
    // The line with the mistyped tolerance is no target at all: R4 is missing from the report and
    // from the count.
    EXPECT_EQ(result.err, "Import: 4 targets, 1 line skipped: 4\n");
}

// At 3 %, two of 6800 in parallel make 3400 with no further value. Adding 3300 meets it with one
// resistor, 2.94 % low: one value more, one resistor fewer. A value cost of 1 settles for that,
// the default does not.
TEST(FewestCommand, AValueCostTradesValuesForResistors) {
    struct cost_case {
        std::vector<std::string> arguments;
        std::vector<std::string> first_lines;
    } const cases[] = {
        {{"fewest", "-e", "E6", "-t", "3", "9100", "4700", "3400"},
         {"Values: 3  2200 4700 6800", "Proven fewest."}},
        {{"fewest", "-e", "E6", "-t", "3", "--value-cost", "1", "9100", "4700", "3400"},
         {"Values: 4  2200 3300 4700 6800", "Proven best at a value cost of 1."}},
    };
    for (const cost_case& c : cases) {
        const cli_result result = run_cli(c.arguments);
        EXPECT_EQ(result.status, 0);
        const std::vector<std::string> lines = lines_of(result.out);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 3), c.first_lines);
    }
}

} // namespace
