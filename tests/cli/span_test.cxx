// --span: the decades of the series, read and refused as typed, and taken by lookups, networks, the
// divider and fewest alike.
#include "cli_run.h"
#include "command_line.h"
#include "preferred_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Puts the program name in front of the words, since the parser takes a whole argv. words is a
// copy, so the caller's table stays as written. A refusal fails the test with the parser's text,
// but the request is still returned and the caller's comparison runs too.
request read_request(std::vector<const char*> words) {
    words.insert(words.begin(), "rescombo-cli");
    request r;
    std::string text;
    bool quiet = false;
    EXPECT_EQ(read_command_line(static_cast<int>(words.size()), words.data(), r, quiet, text),
              command_line_outcome::run)
        << text;
    return r;
}

// Spans are compared as powers of ten, lower then upper: 0.1 is 10^-1 and 10M is 10^7, so 0.1-10M
// reads as {-1, 7}. The ends may be spelt in different ways (R1, 1R, 100000), and the option may
// stand before or after the divider word.
TEST(CliSpan, ReachesTheRequestOfALookupANetworkAndTheDivider) {
    const struct {
        std::vector<const char*> words;
        value_span span;
    } cases[] = {
        {{"4k7"}, DEFAULT_SPAN},
        {{"--span", "0.1-10M", "4k7"}, {-1, 7}},
        {{"--span=R1-1M", "-r", "3", "100"}, {-1, 6}},
        {{"-e", "E96", "--span", "1R-100k", "-r", "4", "100"}, {0, 5}},
        {{"divider", "--vin", "5", "--vout", "3.3", "--span", "1k-10M"}, {3, 7}},
        {{"--span", "100R-100000", "divider", "--vin", "5", "--vout", "3.3"}, {2, 5}},
        {{"--span", "1-10M", "--span", "10R-1000k", "100"}, DEFAULT_SPAN}, // the last one given
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.front());
        EXPECT_EQ(read_request(c.words).span, c.span);
    }
}

// Both spellings, 10 to 1M and 10R to 1000k, mean the decades used when no span is given, so
// standard output must match to the byte.
TEST(CliSpan, TheDefaultSpanWrittenOutGivesTheSameReports) {
    const std::vector<std::vector<std::string>> runs = {
        {"1200", "4k7"},
        {"-c", "parallel", "-f", "csv", "1M"},
        {"-r", "3", "-t", "0.1", "1234"},
        {"-e", "E12", "-r", "4", "-t", "0.01", "-l", "5", "1234"},
        {"divider", "--vin", "5", "--vout", "3.3", "--limit", "5"},
        {"fewest", "--seconds", "5", "4700", "2350", "1M"},
    };
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(arguments.front());
        // The run without the option is the reference. The test stops if it fails, because equal
        // output from two failed runs would prove nothing.
        const cli_result plain = run_cli(arguments);
        ASSERT_EQ(plain.status, 0) << plain.err;
        for (const char* span : {"10-1M", "10R-1000k"}) {
            // The option goes in front of the arguments, so for divider and fewest it comes before
            // the command word.
            std::vector<std::string> spanned = {"--span", span};
            spanned.insert(spanned.end(), arguments.begin(), arguments.end());
            const cli_result result = run_cli(spanned);
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.out, plain.out);
        }
    }
}

TEST(CliSpan, ARefusalNamesTheOptionTheValueAndTheEndsAllowed) {
    // The tail shared by the refusals of a value. The value stands before it as typed, and an
    // empty one shows as '' so that the message still has something to point at.
    const char* const ENDS = " is not from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms (as 0.1-10M)";
    const struct {
        std::vector<std::string> arguments;
        std::string line; // the first line of standard error
    } cases[] = {
        {{"--span", "2-10M", "100"}, std::string("rescombo-cli: --span 2-10M") + ENDS},
        {{"--span=1m-1M", "100"}, std::string("rescombo-cli: --span 1m-1M") + ENDS},
        {{"--span", "", "100"}, std::string("rescombo-cli: --span ''") + ENDS},
        {{"-r", "3", "--span", "0.1-100M", "100"}, std::string("rescombo-cli: --span 0.1-100M") + ENDS},
        {{"divider", "--vin", "5", "--vout", "3.3", "--span", "10-1m"},
         std::string("rescombo-cli: --span 10-1m") + ENDS},
        {{"fewest", "--span", "0-1M", "100"}, std::string("rescombo-cli: --span 0-1M") + ENDS},
        {{"fewest", "--span", "10k-1M", "--import", "-"}, std::string("rescombo-cli: --span 10k-1M") + ENDS},
        // A parts file has no decades to choose.
        {{"--parts", "kit.txt", "--span", "1-1M", "100"}, "rescombo-cli: --span excludes --parts"},
        {{"fewest", "--span", "1-1M", "--parts", "kit.txt", "100"}, "rescombo-cli: --span excludes --parts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const cli_result result = run_cli(c.arguments);
        // A refusal exits with 2 and leaves standard output empty, so a script reading the output
        // gets no partial report.
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(lines_of(result.err).at(0), c.line);
    }
}

// Text of hundredths * 10^exponent ohms, exactly: 150 and -3 give 0.150.
std::string decimal_text(int hundredths, int exponent) {
    std::string digits = std::to_string(hundredths);
    if (exponent >= 0)
        return digits + std::string(static_cast<std::size_t>(exponent), '0');
    const std::size_t places = static_cast<std::size_t>(-exponent);
    // Pads with zeros until one digit is left before the point: 150 with three places becomes
    // 0150, then 0.150. Without this the text would start with the point, or the insert position
    // below would wrap under zero.
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    return digits.insert(digits.size() - places, ".");
}

// A parts file of the members of a series over a span, one a line.
std::string members_file(int code, value_span span) {
    // The series code and both powers make the name, so different sets never share a file. Two
    // cases over the same set write the same content again.
    const std::string path = testing::TempDir() + "span_members_" + std::to_string(code) + "_" +
                             std::to_string(span.lower_power) + "_" + std::to_string(span.upper_power) +
                             ".txt";
    // The stream closes when the function returns, which flushes the values before the program is
    // run on the path.
    std::ofstream file(path);
    const preferred_decade decade = decade_of_eseries(code);
    // The upper power is left out: {3, 7} writes the decades starting at 1k, 10k, 100k and 1M, and
    // no 10M. Members count in hundredths of their decade's start, hence power - 2: 470 in the
    // decade of power 3 is 470 * 10^1, or 4700 ohms.
    for (int power = span.lower_power; power < span.upper_power; power++)
        for (int i = 0; i < decade.count; i++)
            file << decimal_text(hundredths(decade.values[i]), power - 2) << "\n";
    return path;
}

// Needs the core to build a series over any span, members below 10 ohms in milliohms: enable it
// once that has landed. A series over a span is the set of its members, so every report over it is
// the report over a parts file of those values (the fewest report's header names the set).
TEST(CliSpan, ASeriesOverASpanReportsAsAPartsFileOfItsMembers) {
    const struct {
        const char* series;
        int code;
        const char* span;
        // The same range as span, as powers for members_file. The two are written by hand and must
        // agree, or the runs compare different sets.
        value_span decades;
        std::vector<std::string> arguments;
    } cases[] = {
        {"E6", SERIES_E6, "0.1-10M", {-1, 7}, {"-t", "1", "0R47", "4R7", "10M", "1"}},
        {"E12", SERIES_E12, "R1-100k", {-1, 5}, {"-t", "2", "-c", "parallel", "-f", "csv", "0R1", "R047"}},
        {"E12", SERIES_E12, "1k-10M", {3, 7}, {"-t", "1", "-c", "parallel", "2M2", "9M1"}},
        {"E24", SERIES_E24, "100-100k", {2, 5}, {"-t", "0.1", "-r", "3", "1234"}},
        {"E24", SERIES_E24, "1-10M", {0, 7}, {"-t", "0.1", "-r", "4", "-l", "20", "4R99"}},
        {"E96", SERIES_E96, "0.1-1M", {-1, 6}, {"-t", "0.5", "-r", "best", "0R33"}},
        {"E12",
         SERIES_E12,
         "0.1-10M",
         {-1, 7},
         {"divider", "--vin", "12", "--vout", "3.3", "--total-min", "1", "--total-max", "100", "--limit",
          "0"}},
        {"E24",
         SERIES_E24,
         "1k-10M",
         {3, 7},
         {"divider", "--vin", "12", "--vout", "3.3", "--total-min", "1M", "--total-max", "20M", "-f", "csv"}},
        {"E12", SERIES_E12, "0.1-10M", {-1, 7}, {"fewest", "-t", "1", "0R47", "4R7", "3M3", "1R5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.series) + " " + c.span + " " + c.arguments.front());
        std::vector<std::string> spanned = {"-e", c.series, "--span", c.span};
        spanned.insert(spanned.end(), c.arguments.begin(), c.arguments.end());
        std::vector<std::string> parts = {"--parts", members_file(c.code, c.decades)};
        parts.insert(parts.end(), c.arguments.begin(), c.arguments.end());
        const cli_result over_span = run_cli(spanned);
        const cli_result over_parts = run_cli(parts);
        ASSERT_EQ(over_span.status, 0) << over_span.err;
        ASSERT_EQ(over_parts.status, 0) << over_parts.err;
        std::vector<std::string> span_lines = lines_of(over_span.out), parts_lines = lines_of(over_parts.out);
        ASSERT_FALSE(span_lines.empty());
        // The first line of a fewest report names the set, which differs between the two runs. It
        // is checked for the series and span (rfind at position 0 tests the start of the line),
        // then dropped from both sides so that the rest can be compared.
        if (c.arguments.front() == "fewest") {
            EXPECT_EQ(span_lines.front().rfind(std::string("FEWEST VALUES  ") + c.series + " " + c.span, 0),
                      0u)
                << span_lines.front();
            span_lines.erase(span_lines.begin());
            parts_lines.erase(parts_lines.begin());
        }
        EXPECT_EQ(span_lines, parts_lines);
    }
}

} // namespace
