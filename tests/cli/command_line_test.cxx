// The command line of the real rescombo-cli: the targets it takes and how it reads them, every
// option, the usage errors and their exit status. Its reports are checked against the same
// lookups written in process by the core's report writer, which writes the window's log.
#include "cli_run.h"
#include "divider_search.h"
#include "expected_output.h"
#include "known_reports.h"
#include "preferred_values.h"
#include "version.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The second field of lookup_settings: true is a series connection. The two names let the option
// rows below read as words where a bare true or false would not say which connection is meant.
const bool SERIES = true;
const bool PARALLEL = false;
// The fifth field of lookup_settings, the number of resistors. Rows that leave it out expect a
// lookup of two: TwoResistorsNamed passes --resistors 2 and has the same settings as a row without
// that option.
const int THREE = 3;
// SAMPLES_DIR has to be a string literal, since it is joined to the text beside it at compile
// time. One constant serves both the --parts argument and the expected settings, so that the two
// sides name the file by the same path.
const std::string SAMPLE_KIT = SAMPLES_DIR "/e12_kit.txt";

// Ends every line with LF, the last one too: {"a", "b"} gives "a\nb\n", and no lines give an empty
// text. A comparison with the whole output therefore also notices a missing last LF or a CR before
// one.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Compares with the stored lines of START_UP_REPORT_1200, where the other report tests make their
// expected text with expected_text. A change to the report writer that both sides share alters
// both sides of those tests alike and can pass unnoticed there; here it meets lines that do not
// move with it.
TEST(CliOutput, StartUpLookupIsTheWindowsReportEachLineEndedByLf) {
    const cli_result result = run_cli({"1200"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, joined(START_UP_REPORT_1200));
    EXPECT_EQ(result.err, "");
}

// ---- Targets as engineers write them ----

struct target_word {
    // Becomes the last part of the test's name, for which GoogleTest takes only letters, digits
    // and underscores, and which must differ from row to row. The same holds for the names in the
    // two other tables of rows below.
    const char* name;
    const char* word;
    const char* ohms; // the Target Value text the window would be given
};

// GoogleTest finds this function through the namespace of its argument and shows a row by it in
// listings and failures. Without it the struct would appear as raw bytes, so it has to stay in the
// same namespace as target_word.
void PrintTo(const target_word& t, std::ostream* out) { *out << t.word; }

// Empty, since a test needs nothing but its row, which GetParam gives. The class name is what ties
// the TEST_P below to its table of rows.
class CliTargetWord : public ::testing::TestWithParam<target_word> {};

// Each word is run alone and without options, and its report must be, byte for byte, the one made
// in process for the plain number: 4k7 has to give what 4700 gives. As the expected side uses
// WINDOW_START_UP, this also holds the program's defaults to those settings.
TEST_P(CliTargetWord, IsLookedUpAsItsWholeOhms) {
    const cli_result result = run_cli({GetParam().word});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected_text(WINDOW_START_UP, {GetParam().ohms}));
}

// The rows cover a letter in the place of the point (2M2 is 2200000), a letter after a decimal
// (4.7k is 4700), k and R in either case, and zeros that change nothing (04700, 1k00, 1200.0). M
// stands in capitals only, as 2m2 is refused further down. 10.999999M needs all six decimals kept
// to come to 10999999. Smallest and Largest lie inside the range the command line takes, which its
// refusal of 200M gives as 0.001 to 100000000 ohms.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliTargetWord,
    ::testing::Values(target_word{"Digits", "4700", "4700"}, target_word{"LeadingZero", "04700", "4700"},
                      target_word{"KiloAsPoint", "4k7", "4700"}, target_word{"PointThenKilo", "4.7k", "4700"},
                      target_word{"CapitalKilo", "47K", "47000"}, target_word{"Mega", "1M", "1000000"},
                      target_word{"MegaAsPoint", "2M2", "2200000"}, target_word{"Ohms", "470R", "470"},
                      target_word{"SmallOhms", "470r", "470"}, target_word{"TrailingZeros", "1k00", "1000"},
                      target_word{"WholeWithPoint", "1200.0", "1200"}, target_word{"Smallest", "1", "1"},
                      target_word{"Largest", "10999999", "10999999"},
                      target_word{"LargestAsMega", "10.999999M", "10999999"}),
    [](const ::testing::TestParamInfo<target_word>& info) { return info.param.name; });

// The values are out of order and 330 comes twice, so that a program that sorted its targets, or
// reported a repeated one once, would fail here.
TEST(CliOutput, TargetsAreReportedInTheOrderGiven) {
    const cli_result result = run_cli({"330", "1k", "1200", "330"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expected_text(WINDOW_START_UP, {"330", "1000", "1200", "330"}));
}

// ---- Options ----

struct option_case {
    const char* name;
    std::vector<std::string> arguments;
    // What the arguments must come to, in the order of the fields: series, connection, tolerance
    // in percent, voltage, number of resistors, limit and parts file. A row may leave off the last
    // ones.
    lookup_settings settings;
    // The targets as plain ohms, in the order of the arguments: "4k7", "10" on the command line
    // stand here as "4700", "10".
    std::vector<std::string> target_texts;
};

void PrintTo(const option_case& c, std::ostream* out) { *out << c.name; }

class CliOptions : public ::testing::TestWithParam<option_case> {};

// The two sides come to their settings by different ways: the program reads them from its
// arguments, while the expected report is made from values written out in the row. A default that
// the program applies on its own must therefore be written in the row as well. Standard error has
// to stay empty, so a run that succeeds may not even warn.
TEST_P(CliOptions, GiveTheWindowsReportForTheSameSettings) {
    const cli_result result = run_cli(GetParam().arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected_text(GetParam().settings, GetParam().target_texts));
    EXPECT_EQ(result.err, "");
}

// Without options a lookup is E24, series, 1 % and 3.3 V, and a row's settings differ from that
// only by what its arguments change. A series brings its tolerance along: 1 for E6, E12 and E24,
// but 0.1 for E24+E96, E48, E96 and E192. A tolerance given on the command line goes before that
// one wherever it stands: ToleranceOverTheUnions has it ahead of --eseries and still expects 0.5.
// A limit of 0 means no limit, and one of 5000000 checks a limit larger than the list.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliOptions,
    ::testing::Values(
        option_case{
            "Parallel", {"--connection", "parallel", "1200"}, {SERIES_E24, PARALLEL, 1, 3.3}, {"1200"}},
        option_case{
            "SeriesNamed", {"--connection", "series", "1200"}, {SERIES_E24, SERIES, 1, 3.3}, {"1200"}},
        // The union's parts are made to 0.1 %: the window sets that tolerance with the series.
        option_case{"UnionSetsItsTolerance",
                    {"--eseries", "E24+E96", "1000"},
                    {SERIES_E24_E96, SERIES, 0.1, 3.3},
                    {"1000"}},
        option_case{"SeriesNameInAnyCase",
                    {"--eseries", "e24+e96", "--connection", "parallel", "4k7"},
                    {SERIES_E24_E96, PARALLEL, 0.1, 3.3},
                    {"4700"}},
        option_case{"E24Named", {"--eseries", "e24", "1200"}, {SERIES_E24, SERIES, 1, 3.3}, {"1200"}},
        // Each further set at the tolerance the window's choice sets with it, where its own
        // members show (tenths of an ohm in the three-digit sets).
        option_case{"E6", {"--eseries", "E6", "3300"}, {SERIES_E6, SERIES, 1, 3.3}, {"3300"}},
        option_case{"E12", {"--eseries", "E12", "1200"}, {SERIES_E12, SERIES, 1, 3.3}, {"1200"}},
        option_case{"E48", {"--eseries", "E48", "27"}, {SERIES_E48, SERIES, 0.1, 3.3}, {"27"}},
        option_case{"E96Parallel",
                    {"--eseries", "e96", "--connection", "parallel", "22"},
                    {SERIES_E96, PARALLEL, 0.1, 3.3},
                    {"22"}},
        option_case{
            "E192", {"--eseries", "E192", "1000", "20"}, {SERIES_E192, SERIES, 0.1, 3.3}, {"1000", "20"}},
        // Networks of three, closest first, cut at the limit with a line that counts the rest.
        option_case{"ThreeResistors",
                    {"--resistors", "3", "--tolerance", "0.1", "1234"},
                    {SERIES_E24, SERIES, 0.1, 3.3, THREE},
                    {"1234"}},
        option_case{"ThreeResistorsParallel",
                    {"-r", "3", "-c", "parallel", "--voltage", "5", "4k7", "10"},
                    {SERIES_E24, PARALLEL, 1, 5, THREE},
                    {"4700", "10"}},
        option_case{"ThreeResistorsLimit",
                    {"-r", "3", "--limit", "5", "1k"},
                    {SERIES_E24, SERIES, 1, 3.3, THREE, 5},
                    {"1000"}},
        option_case{"ThreeResistorsLimitZeroListsAll",
                    {"-r", "3", "--limit", "0", "--tolerance", "0.5", "1k"},
                    {SERIES_E24, SERIES, 0.5, 3.3, THREE, 0},
                    {"1000"}},
        option_case{"ThreeResistorsLimitAboveTheCount",
                    {"-r", "3", "-l", "5000000", "-t", "0.1", "1k"},
                    {SERIES_E24, SERIES, 0.1, 3.3, THREE, 5000000},
                    {"1000"}},
        option_case{"ThreeResistorsE192",
                    {"-r", "3", "-e", "E192", "-c", "parallel", "12345"},
                    {SERIES_E192, PARALLEL, 0.1, 3.3, THREE},
                    {"12345"}},
        option_case{
            "TwoResistorsNamed", {"--resistors", "2", "1200"}, {SERIES_E24, SERIES, 1, 3.3}, {"1200"}},
        // A parts file's values as the set, at 1 % unless told.
        option_case{"Parts",
                    {"--parts", SAMPLE_KIT, "1200", "4k7"},
                    {SERIES_E24, SERIES, 1, 3.3, 2, DEFAULT_RESULT_LIMIT, SAMPLE_KIT},
                    {"1200", "4700"}},
        option_case{"PartsParallelThree",
                    {"-p", SAMPLE_KIT, "-r", "3", "-c", "parallel", "-t", "0.5", "330"},
                    {SERIES_E24, PARALLEL, 0.5, 3.3, THREE, DEFAULT_RESULT_LIMIT, SAMPLE_KIT},
                    {"330"}},
        option_case{"Tolerance", {"--tolerance", "5", "1200"}, {SERIES_E24, SERIES, 5, 3.3}, {"1200"}},
        option_case{"ToleranceOverTheUnions",
                    {"--tolerance", "0.5", "--eseries", "E24+E96", "1200"},
                    {SERIES_E24_E96, SERIES, 0.5, 3.3},
                    {"1200"}},
        option_case{"ToleranceZero", {"--tolerance", "0", "1200"}, {SERIES_E24, SERIES, 0, 3.3}, {"1200"}},
        // Above the window's slider maximum, as a value typed into the field is.
        option_case{
            "ToleranceAboveTen", {"--tolerance", "25", "100"}, {SERIES_E24, SERIES, 25, 3.3}, {"100"}},
        option_case{"Voltage", {"--voltage", "12", "1200"}, {SERIES_E24, SERIES, 1, 12}, {"1200"}},
        option_case{"VoltageZero", {"--voltage", "0", "1200"}, {SERIES_E24, SERIES, 1, 0}, {"1200"}},
        option_case{"ValuesJoinedByEquals",
                    {"--tolerance=2.5", "--voltage=5", "--connection=parallel", "1200"},
                    {SERIES_E24, PARALLEL, 2.5, 5},
                    {"1200"}},
        option_case{"ShortForms",
                    {"-c", "parallel", "-e", "E24+E96", "-t", "0.2", "-f", "text", "2M2"},
                    {SERIES_E24_E96, PARALLEL, 0.2, 3.3},
                    {"2200000"}},
        option_case{"FormatText", {"--format", "text", "1200"}, {SERIES_E24, SERIES, 1, 3.3}, {"1200"}},
        option_case{"OptionsAfterTargets",
                    {"470", "--connection", "parallel", "1k"},
                    {SERIES_E24, PARALLEL, 1, 3.3},
                    {"470", "1000"}}),
    [](const ::testing::TestParamInfo<option_case>& info) { return info.param.name; });

// Asks only that each word occurs somewhere in the text, so the help may be worded and laid out
// anew without a change here. A new option is covered once it is added to this list. A missing
// word does not end the loop, and its name is printed with the failure.
TEST(CliOutput, HelpNamesEveryOptionOnStandardOutput) {
    const cli_result result = run_cli({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char* option :
         {"--connection", "--eseries", "--parts", "--tolerance", "--voltage", "--resistors", "--limit",
          "--format", "--import", "--version", "TARGET", "divider"})
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
    EXPECT_EQ(result.err, "");
}

TEST(CliOutput, VersionIsTheBuildsVersion) {
    const cli_result result = run_cli({"--version"});
    EXPECT_EQ(result.status, 0);
    // Built from VERSION_TEXT, so a new version needs no edit here. The first piece is made a
    // std::string because two character pointers cannot be added. The comparison is with the whole
    // output: nothing may stand before or after this one line.
    EXPECT_EQ(result.out, std::string("rescombo-cli ") + VERSION_TEXT + "\n");
}

// ---- Usage errors: one line naming what was wrong, a hint to --help, nothing on stdout ----

struct usage_error_case {
    const char* name;
    // Without the program's own name, which run_cli puts in front; an empty list is therefore a
    // run with no arguments at all.
    std::vector<std::string> arguments;
    const char* named; // a part of the first line: what was wrong
};

void PrintTo(const usage_error_case& c, std::ostream* out) { *out << c.name; }

class CliUsageError : public ::testing::TestWithParam<usage_error_case> {};

// Checks the form shared by the usage errors, while each row gives only the part of the message
// that matters to it. That part may be an option, the refused value or nearly the whole line, so a
// row can be as strict as its case needs.
TEST_P(CliUsageError, NamesWhatWasWrongAndExitsWithTwo) {
    const cli_result result = run_cli(GetParam().arguments);
    // 2 is kept for usage errors: a run that did its work gives 0, and run_cli leaves -1 when the
    // program could not be run or did not end in time.
    EXPECT_EQ(result.status, 2);
    // Matters most for OneBadTargetAmongGoodOnes: 1200 and 4k7 come before the bad 4k7x, so a
    // program that looked up each target as it read it would have written two reports by then.
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> lines = lines_of(result.err);
    // Ends the test when the count is wrong, unlike the EXPECT checks around it, because the lines
    // below index lines[0] and lines[1] and would read past the end of a shorter list.
    ASSERT_EQ(lines.size(), 2u) << result.err;
    EXPECT_NE(lines[0].find(GetParam().named), std::string::npos) << lines[0];
    // A search backwards from position 0 can match only at the very start, so 0 means that the
    // line begins with the program's name; the same words further along give npos.
    EXPECT_EQ(lines[0].rfind("rescombo-cli: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[1].find("--help"), std::string::npos) << lines[1];
    // lines_of drops each LF and counts a last piece without one as a line, so the count of two
    // does not show that the second line was ended. back needs a text that is not empty, which the
    // two lines ensure.
    EXPECT_EQ(result.err.back(), '\n');
}

// Holds the whole first line, where CliUsageError looks for a part of it. The option appears in
// the form that was typed, so -t stays -t and is not turned into --tolerance; a value joined by an
// equals sign is shown after a space, as --tolerance 1%, and an empty number as ''. For an empty
// file name the message is the same as for one left out.
TEST(CliOptionRefusal, NamesTheOptionAsTypedTheValueAndTheRuleBroken) {
    const struct {
        std::vector<std::string> arguments;
        const char* line; // the first line of standard error
    } cases[] = {
        {{"divider", "--vin", "5", "--vout", "3.3", "--total-max", "200M"},
         "rescombo-cli: --total-max 200M is above 100M"},
        {{"divider", "--vin", "5", "--vout", "3.3", "--total-min", "0"},
         "rescombo-cli: --total-min 0 is below 0.001"},
        {{"divider", "--vin", "5", "--vout", "3.3", "-t", "-1"}, "rescombo-cli: -t -1 is below 0"},
        {{"divider", "--vin", "5", "--vout", "3.3", "--part-tolerance", "-1"},
         "rescombo-cli: --part-tolerance -1 is below 0"},
        {{"divider", "--vin", "5V", "--vout", "3.3"}, "rescombo-cli: --vin 5V is not a number"},
        {{"--import", ""}, "rescombo-cli: --import needs a file name"},
        {{"-i", ""}, "rescombo-cli: -i needs a file name"},
        {{"--import"}, "rescombo-cli: --import needs a file name"},
        {{"-p"}, "rescombo-cli: -p needs a file name"},
        {{"--parts", "", "100"}, "rescombo-cli: --parts needs a file name"},
        {{"-t", "-1", "100"}, "rescombo-cli: -t -1 is below 0"},
        {{"--tolerance=1%", "100"}, "rescombo-cli: --tolerance 1% is not a number"},
        {{"--voltage", "", "100"}, "rescombo-cli: --voltage '' is not a number"},
        {{"-c", "both", "100"}, "rescombo-cli: -c both is not series or parallel"},
        {{"-r", "5", "100"}, "rescombo-cli: -r 5 is not 2, 3, 4 or best"},
        {{"-r", "best", "-l", "0", "100"},
         "rescombo-cli: -l 0 is not from 1 to 1000000 with --resistors best"},
        {{"-f", "json", "100"}, "rescombo-cli: -f json is not text or csv"},
        {{"-e", "E13", "100"},
         "rescombo-cli: -e E13 is not a series: E6, E12, E24, E24+E96, E48, E96 or E192"},
        {{"-r", "3", "-l", "2.5", "100"}, "rescombo-cli: -l 2.5 is not a whole number from 0 to 2147483647"},
        // The value given last is the one used, and the one refused.
        {{"-t", "1", "--tolerance", "x", "100"}, "rescombo-cli: --tolerance x is not a number"},
    };
    for (const auto& c : cases) {
        // All rows share one test, so a failed check would not say by itself which row it belongs
        // to; the trace adds the expected line to every failure in this turn of the loop.
        SCOPED_TRACE(c.line);
        const cli_result result = run_cli(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // at throws when standard error is empty, which GoogleTest reports as a failure, where an
        // index would read past the end. Only the first line is compared; the hint to --help after
        // it is left to CliUsageError.
        EXPECT_EQ(lines_of(result.err).at(0), c.line);
    }
}

// A repeated option counts by its meaning and not its spelling: -t 1 followed by --tolerance 2
// gives 2. With -e E12 and then -e E96 the tolerance follows the last series too, 0.1 and not the
// 1 that E12 would bring. This plain test can share its suite name with the rows above because
// those run under the prefix Cli/, which keeps the two kinds of fixture apart.
TEST(CliOptions, ConnectionInAnyCaseAndTheLastOfAnOptionGivenTwice) {
    const struct {
        std::vector<std::string> arguments;
        lookup_settings settings;
    } cases[] = {
        {{"-c", "PARALLEL", "1200"}, {SERIES_E24, false, 1, 3.3}},
        {{"--connection", "Series", "1200"}, {SERIES_E24, true, 1, 3.3}},
        {{"-c", "series", "-c", "parallel", "1200"}, {SERIES_E24, false, 1, 3.3}},
        {{"-t", "1", "--tolerance", "2", "--voltage", "1", "--voltage", "5", "1200"},
         {SERIES_E24, true, 2, 5}},
        {{"-e", "E12", "-e", "E96", "1200"}, {SERIES_E96, true, 0.1, 3.3}},
    };
    for (const auto& c : cases) {
        const cli_result result = run_cli(c.arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        // Every row ends in the target 1200, so the expected report takes it as fixed; a row with
        // another target would need a field for it.
        EXPECT_EQ(result.out, expected_text(c.settings, {"1200"}));
    }
}

// The -- in some rows ends the options, so that -4700 reaches the reader of targets. Bounds are
// tried at the edge: --vout equal to --vin and a part tolerance of exactly 100 are refused. A
// --vin of -5 is refused through --vout, because 3.3 is not below -5. Bad limits come with -r 3,
// since with pairs the option itself is refused, even at 0. --tolerance is refused ahead of the
// word divider but read after it, where -1 fails by its value.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliUsageError,
    ::testing::Values(
        usage_error_case{"NoTarget", {}, "no target"},
        usage_error_case{"OnlyOptions", {"--connection", "parallel"}, "no target"},
        usage_error_case{"TargetsAndImport", {"1200", "--import", "-"}, "--import"},
        usage_error_case{"UnknownOption", {"--width", "3", "1200"}, "--width"},
        // Pairs come out in value order and are never cut.
        usage_error_case{"LimitWithPairs", {"--limit", "3", "1200"}, "--limit"},
        usage_error_case{"LimitWithPairsNamed", {"--resistors", "2", "--limit", "0", "1200"}, "--limit"},
        usage_error_case{"FiveResistors", {"--resistors", "5", "1200"}, "5"},
        usage_error_case{"NegativeLimit", {"-r", "3", "--limit", "-1", "1200"}, "-1"},
        usage_error_case{"LimitNotAWholeNumber", {"-r", "3", "--limit", "2.5", "1200"}, "2.5"},
        usage_error_case{"LimitBeyondAnInt", {"-r", "3", "--limit", "99999999999", "1200"}, "99999999999"},
        usage_error_case{"PartsAndSeries", {"--parts", "kit.txt", "--eseries", "E12", "1200"}, "--parts"},
        usage_error_case{"PartsWithoutFile", {"1200", "--parts"}, "--parts"},
        usage_error_case{"UnknownConnection", {"--connection", "both", "1200"}, "both"},
        usage_error_case{"MissingValue", {"1200", "--connection"}, "--connection"},
        usage_error_case{"UnknownSeries", {"--eseries", "E13", "1200"}, "E13"},
        usage_error_case{"NegativeTolerance", {"--tolerance", "-1", "1200"}, "-1"},
        usage_error_case{"ToleranceNotANumber", {"--tolerance", "abc", "1200"}, "abc"},
        usage_error_case{"ToleranceNan", {"--tolerance", "nan", "1200"}, "nan"},
        usage_error_case{"ToleranceWithPercent", {"--tolerance", "1%", "1200"}, "1%"},
        usage_error_case{"NegativeVoltage", {"--voltage", "-0.1", "1200"}, "-0.1"},
        usage_error_case{"InfiniteVoltage", {"--voltage", "inf", "1200"}, "inf"},
        usage_error_case{"EmptyVoltage", {"--voltage", "", "1200"}, "--voltage"},
        usage_error_case{"UnknownFormat", {"--format", "json", "1200"}, "json"},
        // Refused targets: outside the grammar, finer than a milliohm, or out of range.
        usage_error_case{"TargetWithSign", {"--", "+4700"}, "+4700"},
        usage_error_case{"NegativeTarget", {"--", "-4700"}, "-4700"},
        usage_error_case{"TargetWithExponent", {"1e3"}, "1e3"},
        usage_error_case{"TargetUnitApart", {"47 k"}, "target '47 k' has its unit apart from its value"},
        usage_error_case{"TargetTwoSeparators", {"1,200.5"}, "target '1,200.5' is not a resistance"},
        usage_error_case{"TargetBlank", {" "}, "target ' ' is empty"},
        usage_error_case{"ToleranceBeyondDouble", {"-t", "1e400", "100"}, "-t 1e400 is not finite"},
        usage_error_case{"TargetMilli", {"1m"}, "1m"}, usage_error_case{"TargetLetters", {"abc"}, "abc"},
        usage_error_case{"TargetTrailingText", {"12x"}, "12x"},
        usage_error_case{"TargetTextAfterFraction", {"4k7x"}, "4k7x"},
        usage_error_case{"TargetTwoMultipliers", {"1kk"}, "1kk"},
        usage_error_case{"TargetPointAndMultiplierPoint", {"4.7k7"}, "4.7k7"},
        usage_error_case{"TargetEmpty", {""}, "''"}, usage_error_case{"TargetPointOnly", {"1."}, "1."},
        usage_error_case{"TargetFinerThanAMilliohm", {"0.0005"}, "target '0.0005' is finer than a milliohm"},
        usage_error_case{"TargetLowerCaseM", {"2m2"}, "target '2m2' is not a resistance"},
        usage_error_case{"TargetZero", {"0"}, "'0'"},
        usage_error_case{
            "TargetAboveTheLargest", {"200M"}, "target '200M' is outside 0.001 to 100000000 ohms"},
        usage_error_case{"TargetHuge", {"99999999999999999999999"}, "99999999999999999999999"},
        // Every target is checked before the first lookup: nothing is written for the good ones.
        usage_error_case{"OneBadTargetAmongGoodOnes", {"1200", "4k7", "4k7x", "330"}, "4k7x"},
        // The divider: its inputs refused as the window refuses them, the first that applies.
        usage_error_case{"DividerVoutAboveVin",
                         {"divider", "--vin", "3.3", "--vout", "5"},
                         "--vout 5 is not below --vin 3.3"},
        usage_error_case{"DividerVoutEqualToVin",
                         {"divider", "--vin", "5", "--vout", "5"},
                         "--vout 5 is not below --vin 5"},
        usage_error_case{
            "DividerVoutZero", {"divider", "--vin", "5", "--vout", "0"}, "--vout 0 is not above 0"},
        usage_error_case{"DividerNegativeVin",
                         {"divider", "--vin", "-5", "--vout", "3.3"},
                         "--vout 3.3 is not below --vin -5"},
        usage_error_case{
            "DividerInfiniteVin", {"divider", "--vin", "inf", "--vout", "3.3"}, "--vin inf is not a number"},
        usage_error_case{"DividerTotalNotAResistance",
                         {"divider", "--vin", "5", "--vout", "3.3", "--total-min", "4k7x"},
                         "--total-min 4k7x is not a resistance"},
        usage_error_case{
            "DividerTotalsReversed",
            {"divider", "--vin", "5", "--vout", "3.3", "--total-min", "10k", "--total-max", "1k"},
            "--total-min 10k is above --total-max 1k"},
        usage_error_case{"DividerTotalAbove100M",
                         {"divider", "--vin", "5", "--vout", "3.3", "--total-max", "101M"},
                         "--total-max 101M is above 100M"},
        usage_error_case{"DividerTotalBelowAMilliohm",
                         {"divider", "--vin", "5", "--vout", "3.3", "--total-min", "0.0005"},
                         "--total-min 0.0005 is finer than a milliohm"},
        usage_error_case{"DividerNegativeTolerance",
                         {"divider", "--vin", "5", "--vout", "3.3", "--tolerance", "-1"},
                         "--tolerance -1 is below 0"},
        usage_error_case{"DividerPartToleranceOf100",
                         {"divider", "--vin", "5", "--vout", "3.3", "--part-tolerance", "100"},
                         "--part-tolerance 100 is not below 100"},
        // Bad Vout comes first, whatever else is wrong.
        usage_error_case{"DividerFirstFaultFirst",
                         {"divider", "--vin", "1", "--vout", "2", "--total-min", "x", "--tolerance", "-1"},
                         "--vout 2 is not below --vin 1"},
        usage_error_case{"DividerWithoutVin", {"divider", "--vout", "3.3"}, "--vin"},
        usage_error_case{"DividerWithoutVout", {"divider", "--vin", "5"}, "--vout"},
        usage_error_case{"DividerVinNotANumber", {"divider", "--vin", "5V", "--vout", "3.3"}, "5V"},
        usage_error_case{
            "DividerUnknownOption", {"divider", "--vin", "5", "--vout", "3.3", "--width", "3"}, "--width"},
        usage_error_case{
            "DividerUnknownSeries", {"divider", "--vin", "5", "--vout", "3.3", "-e", "E13"}, "E13"},
        usage_error_case{"DividerPartsAndSeries",
                         {"--parts", "kit.txt", "divider", "--vin", "5", "--vout", "3.3", "--eseries", "E12"},
                         "--parts"},
        // The lookup's own options and targets have no meaning for a divider.
        usage_error_case{"DividerWithConnection",
                         {"divider", "--vin", "5", "--vout", "3.3", "--connection", "parallel"},
                         "--connection"},
        usage_error_case{
            "DividerWithVoltage", {"--voltage", "5", "divider", "--vin", "5", "--vout", "3.3"}, "--voltage"},
        usage_error_case{
            "DividerWithResistors", {"divider", "--vin", "5", "--vout", "3.3", "-r", "3"}, "--resistors"},
        usage_error_case{
            "DividerWithImport", {"divider", "--vin", "5", "--vout", "3.3", "--import", "-"}, "--import"},
        usage_error_case{"DividerWithTarget", {"divider", "--vin", "5", "--vout", "3.3", "1200"}, "targets"},
        usage_error_case{
            "TargetBeforeDivider", {"1200", "divider", "--vin", "5", "--vout", "3.3"}, "targets"},
        usage_error_case{"LookupToleranceBeforeDivider",
                         {"--tolerance", "2", "divider", "--vin", "5", "--vout", "3.3"},
                         "--tolerance"}),
    [](const ::testing::TestParamInfo<usage_error_case>& info) { return info.param.name; });

} // namespace
