// The command line of the real rescombo-cli: the targets it takes and how it reads them, every
// option, the usage errors and their exit status. Its reports are checked against the same
// lookups written in process by the core's report writer, which writes the window's log.
#include "cli_run.h"
#include "expected_output.h"
#include "known_reports.h"
#include "preferred_values.h"
#include "version.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const bool SERIES = true;
const bool PARALLEL = false;

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(CliOutput, StartUpLookupIsTheWindowsReportEachLineEndedByLf) {
    const cli_result result = run_cli({"1200"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, joined(START_UP_REPORT_1200));
    EXPECT_EQ(result.err, "");
}

// ---- Targets as engineers write them ----

struct target_word {
    const char* name;
    const char* word;
    const char* ohms; // the Target Value text the window would be given
};

void PrintTo(const target_word& t, std::ostream* out) { *out << t.word; }

class CliTargetWord : public ::testing::TestWithParam<target_word> {};

TEST_P(CliTargetWord, IsLookedUpAsItsWholeOhms) {
    const cli_result result = run_cli({GetParam().word});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected_text(WINDOW_START_UP, {GetParam().ohms}));
}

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

TEST(CliOutput, TargetsAreReportedInTheOrderGiven) {
    const cli_result result = run_cli({"330", "1k", "1200", "330"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expected_text(WINDOW_START_UP, {"330", "1000", "1200", "330"}));
}

// ---- Options ----

struct option_case {
    const char* name;
    std::vector<std::string> arguments;
    lookup_settings settings;
    std::vector<std::string> target_texts;
};

void PrintTo(const option_case& c, std::ostream* out) { *out << c.name; }

class CliOptions : public ::testing::TestWithParam<option_case> {};

TEST_P(CliOptions, GiveTheWindowsReportForTheSameSettings) {
    const cli_result result = run_cli(GetParam().arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected_text(GetParam().settings, GetParam().target_texts));
    EXPECT_EQ(result.err, "");
}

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

TEST(CliOutput, HelpNamesEveryOptionOnStandardOutput) {
    const cli_result result = run_cli({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char* option : {"--connection", "--eseries", "--tolerance", "--voltage", "--format",
                               "--import", "--version", "TARGET"})
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
    EXPECT_EQ(result.err, "");
}

TEST(CliOutput, VersionIsTheBuildsVersion) {
    const cli_result result = run_cli({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("rescombo-cli ") + VERSION_TEXT + "\n");
}

// ---- Usage errors: one line naming what was wrong, a hint to --help, nothing on stdout ----

struct usage_error_case {
    const char* name;
    std::vector<std::string> arguments;
    const char* named; // a part of the first line: what was wrong
};

void PrintTo(const usage_error_case& c, std::ostream* out) { *out << c.name; }

class CliUsageError : public ::testing::TestWithParam<usage_error_case> {};

TEST_P(CliUsageError, NamesWhatWasWrongAndExitsWithTwo) {
    const cli_result result = run_cli(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> lines = lines_of(result.err);
    ASSERT_EQ(lines.size(), 2u) << result.err;
    EXPECT_NE(lines[0].find(GetParam().named), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].rfind("rescombo-cli: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[1].find("--help"), std::string::npos) << lines[1];
    EXPECT_EQ(result.err.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliUsageError,
    ::testing::Values(
        usage_error_case{"NoTarget", {}, "no target"},
        usage_error_case{"OnlyOptions", {"--connection", "parallel"}, "no target"},
        usage_error_case{"TargetsAndImport", {"1200", "--import", "-"}, "--import"},
        usage_error_case{"UnknownOption", {"--limit", "3", "1200"}, "--limit"},
        usage_error_case{"UnknownConnection", {"--connection", "both", "1200"}, "both"},
        usage_error_case{"ConnectionInCapitals", {"--connection", "SERIES", "1200"}, "SERIES"},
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
        usage_error_case{"TwiceTheSameOption", {"-c", "series", "-c", "parallel", "1200"}, "connection"},
        // Refused targets: outside the grammar, not whole ohms, or out of range.
        usage_error_case{"TargetWithSign", {"--", "+4700"}, "+4700"},
        usage_error_case{"NegativeTarget", {"--", "-4700"}, "-4700"},
        usage_error_case{"TargetWithExponent", {"1e3"}, "1e3"},
        usage_error_case{"TargetWithBlank", {"4 7"}, "4 7"},
        usage_error_case{"TargetWithLineEnd", {"4\n7"}, "4 7"}, usage_error_case{"TargetMilli", {"1m"}, "1m"},
        usage_error_case{"TargetLetters", {"abc"}, "abc"},
        usage_error_case{"TargetTrailingText", {"12x"}, "12x"},
        usage_error_case{"TargetTextAfterFraction", {"4k7x"}, "4k7x"},
        usage_error_case{"TargetTwoMultipliers", {"1kk"}, "1kk"},
        usage_error_case{"TargetPointAndMultiplierPoint", {"4.7k7"}, "4.7k7"},
        usage_error_case{"TargetEmpty", {""}, "''"}, usage_error_case{"TargetPointOnly", {"1."}, "1."},
        usage_error_case{"TargetTenthsOfAnOhm", {"4R7"}, "4R7"},
        usage_error_case{"TargetFraction", {"1.5"}, "1.5"},
        usage_error_case{"TargetFinerThanATenth", {"1.05"}, "1.05"},
        usage_error_case{"TargetZero", {"0"}, "'0'"},
        usage_error_case{"TargetAboveTheLargest", {"11M"}, "11M"},
        usage_error_case{"TargetHuge", {"99999999999999999999999"}, "99999999999999999999999"},
        // Every target is checked before the first lookup: nothing is written for the good ones.
        usage_error_case{"OneBadTargetAmongGoodOnes", {"1200", "4k7", "4k7x", "330"}, "4k7x"}),
    [](const ::testing::TestParamInfo<usage_error_case>& info) { return info.param.name; });

} // namespace
