// One reading of the options both programs take: the same line given to rescombo-cli's lookups and
// to its word fewest (before and after that word) reads the same set, tolerance, connection, format,
// files and targets, or is refused in the same words.
#include "command_line.h"
#include "command_options.h"
#include "fewest_command_line.h"
#include "fewest_words.h"
#include "number_text.h"
#include "span_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What both programs read from a line, side by side.
struct shared_reading {
    int eseries_code;
    std::string span_text;
    bool parts;
    std::string parts_path;
    double tolerance_percent;
    // False for parallel as well as for either, so this field tells series apart from the rest and
    // no more.
    bool series_only;
    bool csv;
    bool import;
    std::string import_path;
    std::vector<std::int64_t> targets;
};

// A field added to the struct must be added here as well, or the programs could differ in it
// unnoticed.
bool operator==(const shared_reading& a, const shared_reading& b) {
    return a.eseries_code == b.eseries_code && a.span_text == b.span_text && a.parts == b.parts &&
           a.parts_path == b.parts_path && a.tolerance_percent == b.tolerance_percent &&
           a.series_only == b.series_only && a.csv == b.csv && a.import == b.import &&
           a.import_path == b.import_path && a.targets == b.targets;
}

// googletest prints both readings through this when they differ, instead of their bytes.
std::ostream& operator<<(std::ostream& out, const shared_reading& r) {
    out << "E" << r.eseries_code << " span " << r.span_text << " parts " << r.parts << " " << r.parts_path
        << " tol " << r.tolerance_percent << " series only " << r.series_only << " csv " << r.csv
        << " import " << r.import << " " << r.import_path << " targets";
    for (std::int64_t t : r.targets)
        out << " " << t;
    return out;
}

// The connection comes as an argument because the two readers leave it in different members of the
// request: series for the lookups, allowed for fewest.
shared_reading reading_of(const request& r, bool series_only) {
    std::vector<std::int64_t> targets;
    for (const request_target& t : r.targets)
        targets.push_back(t.milliohms);
    // The values fill the struct by position, so they must keep the order of its fields.
    return {r.eseries_code,
            span_text(r.span),
            r.parts,
            r.parts_path,
            decimal_double(r.tolerance_percent),
            series_only,
            r.format == output_format::csv,
            r.import,
            r.import_path,
            targets};
}

// The pointers lead into the strings of words, which must outlive the result and stay unchanged.
// The program's name takes index 0, so words[0] is argv[1]. No null ends the list; its size is
// passed along as the count.
std::vector<const char*> argv_of(const std::vector<std::string>& words) {
    std::vector<const char*> argv = {"rescombo-cli"};
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    return argv;
}

// rescombo-cli's reading; "" with the reading, or the refusal.
std::string read_as_lookups(const std::vector<std::string>& words, shared_reading& read) {
    // On a refusal read keeps what it held, so a caller looks at it only after "" comes back.
    const std::vector<const char*> argv = argv_of(words);
    request r;
    bool quiet = false;
    std::string text;
    if (read_command_line(static_cast<int>(argv.size()), argv.data(), r, quiet, text) !=
        command_line_outcome::run)
        return text;
    read = reading_of(r, r.series);
    return "";
}

// rescombo-fewest's reading of the words as rescombo-cli hands them on, the word fewest taken out.
std::string read_as_fewest(const std::vector<std::string>& words, request& r, fewest_telling& telling) {
    std::vector<const char*> argv = argv_of(words);
    // The position counts the program's name, so the word can stand at 1 at the earliest; 0 or
    // less means it was not found.
    const int position = fewest_word_position(static_cast<int>(argv.size()), argv.data());
    if (position <= 0)
        return "the word fewest was not found";
    // Taken out before reading, because the reader below expects the options and targets without
    // the word.
    argv.erase(argv.begin() + position);
    std::string text;
    if (read_fewest_command_line(static_cast<int>(argv.size()), argv.data(), r, telling, text) !=
        fewest_outcome::run)
        return text;
    return "";
}

// Turns the request into the shared form so that it can be compared with the lookups' reading, and
// stores it only when the line was accepted.
std::string read_as_fewest(const std::vector<std::string>& words, shared_reading& read) {
    request r;
    fewest_telling telling;
    const std::string refused = read_as_fewest(words, r, telling);
    if (refused.empty())
        read = reading_of(r, r.allowed.series && !r.allowed.parallel);
    return refused;
}

// The first list is taken by value and extended, so the callers' lists stay as they are and can be
// joined again in another order.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct line_case {
    const char* name;
    std::vector<std::string> options; // before the targets, and before or after the word fewest
    std::vector<std::string> rest;    // after the word fewest: more options, and the targets
    // Where false, the test below sets series_only to false in both readings.
    bool connection;                  // whether a connection is given: the programs' defaults differ
};

// Where an option is repeated, the last one must win in both programs, also when the two stand in
// different forms or on different sides of the word. The last case has no options before the
// targets, so its two lines for fewest are the same.
const line_case SHARED_LINES[] = {
    {"OptionTwiceTakesTheLast",
     {"-e", "E12", "--eseries", "E96", "-t", "1", "--tolerance", "2,5"},
     {"1200"},
     false},
    {"EqualsForms", {"--eseries=E48", "--span=1-10M", "--format=csv", "--connection=series"}, {"4k7"}, true},
    {"ShortFormsInAnyCase", {"-e", "e24+e96", "-f", "CSV", "-c", "Series"}, {"-t", "0.5", "1M"}, true},
    {"DoubleDashBeforeTargets", {"-t", "2"}, {"--", "1200", "470"}, false},
    {"PartsFile", {"--parts", "kit.txt", "--parts=other.txt"}, {"100"}, false},
    {"ImportFromStandardInput", {"-c", "parallel", "-c", "series"}, {"--import=-"}, true},
    {"ImportGivenTwice", {"-i", "first.txt"}, {"--import", "second.txt"}, false},
    {"OptionsAfterTargets", {}, {"1200", "-e", "E6", "-t", "3"}, false},
};

TEST(OptionLines, BothProgramsReadTheSharedOptionsAlike) {
    for (const line_case& c : SHARED_LINES) {
        SCOPED_TRACE(c.name);
        shared_reading lookups = {};
        ASSERT_EQ(read_as_lookups(joined(c.options, c.rest), lookups), "");
        // Without a connection on the line each program falls back on its own default, and these
        // differ. Clearing the field here and in the reading of fewest keeps that from failing the
        // comparison.
        lookups.series_only = c.connection && lookups.series_only;
        // The targets come after the word in both orders: a target ahead of it, as in "1200
        // fewest", would keep the word from being recognised.
        const std::vector<std::vector<std::string>> fewest_lines = {
            joined(joined({"fewest"}, c.options), c.rest),
            joined(joined(c.options, {"fewest"}), c.rest),
        };
        for (const std::vector<std::string>& line : fewest_lines) {
            shared_reading fewest = {};
            ASSERT_EQ(read_as_fewest(line, fewest), "") << line[0];
            fewest.series_only = c.connection && fewest.series_only;
            // The lookups' reading is the expected one; line[0] shows which of the two orders
            // failed.
            EXPECT_EQ(fewest, lookups) << line[0];
        }
    }
}

// An option written with an equals sign is named in the refusal with a space, as in "--span 1-2M".
// A short option is named as typed when its own value is refused, but the clash with --parts names
// --eseries even though -e was given.
TEST(OptionLines, BothProgramsRefuseInTheSameWords) {
    const struct {
        std::vector<std::string> options;
        const char* refusal;
    } cases[] = {
        {{"-t", "1", "--tolerance", "x"}, "--tolerance x is not a number"},
        {{"-e", "E13"}, "-e E13 is not a series: E6, E12, E24, E24+E96, E48, E96 or E192"},
        {{"--span=1-2M"}, "--span 1-2M "},
        {{"-f", "json"}, "-f json is not text or csv"},
        {{"-p", ""}, "-p needs a file name"},
        {{"--parts", "kit.txt", "-e", "E12"}, "--eseries excludes --parts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        shared_reading read;
        const std::string lookups = read_as_lookups(joined(c.options, {"1200"}), read);
        const std::string fewest = read_as_fewest(joined(joined({"fewest"}, c.options), {"1200"}), read);
        // The table pins how the refusal begins; the next check then compares the whole text of
        // both programs. A line that both accept would fail here, as "" does not begin with the
        // refusal.
        EXPECT_EQ(lookups.rfind(c.refusal, 0), 0u) << lookups;
        EXPECT_EQ(fewest, lookups);
    }
}

// The fewest search's own options stand anywhere around the word, in any form, the last one taken.
TEST(OptionLines, TheFewestOptionsReadTheSameWhereverTheyStand) {
    // --seconds is given twice in different forms, so the 5 expected below shows that the later
    // one wins.
    const std::vector<std::string> options = {"--seconds", "1",     "--value-cost=3", "--have",
                                              "held.txt",  "-q",    "--seconds=5",    "--connection",
                                              "any",       "--bom", "board.csv",      "--progress"};
    // The word stands first, last, and between the two --seconds, where the later value has to
    // override one read before the word.
    const std::vector<std::vector<std::string>> lines = {
        joined({"fewest"}, options),
        joined(options, {"fewest"}),
        joined(joined({"--seconds", "1", "--value-cost=3", "--have", "held.txt", "-q"}, {"fewest"}),
               {"--seconds=5", "--connection", "any", "--bom", "board.csv", "--progress"}),
    };
    for (const std::vector<std::string>& line : lines) {
        SCOPED_TRACE(line[0]);
        request r;
        fewest_telling telling;
        // Without an accepted line the checks below would look at a request that was not fully
        // read.
        ASSERT_EQ(read_as_fewest(line, r, telling), "");
        EXPECT_TRUE(r.fewest);
        EXPECT_EQ(r.seconds, 5);
        EXPECT_EQ(r.value_cost, 3);
        EXPECT_TRUE(r.have);
        EXPECT_EQ(r.have_path, "held.txt");
        EXPECT_TRUE(r.bom);
        EXPECT_EQ(r.bom_path, "board.csv");
        EXPECT_TRUE(r.allowed.series && r.allowed.parallel);
        EXPECT_TRUE(telling.quiet);
        EXPECT_TRUE(telling.progress);
    }
}

// The word is found past the values of every option that takes one, from either program.
TEST(OptionLines, TheWordFewestIsFoundPastEveryOptionValue) {
    // Positions count the program's name as 0. In the first case the fewest at 2 is the value of
    // --seconds and the one at 3 is the word. -q takes no value and --seconds=fewest carries its
    // own, so in both of those lines the very next word counts. A target, a double dash or another
    // word such as divider ahead of it ends the search with -1.
    const struct {
        std::vector<std::string> words;
        int position; // -1: not a search for the fewest values
    } cases[] = {
        {{"--seconds", "fewest", "fewest", "100"}, 3},
        {{"-r", "3", "-l", "2", "--voltage", "5", "fewest", "100"}, 7},
        {{"--have", "h.txt", "--bom", "b.csv", "--value-cost", "2", "fewest"}, 7},
        {{"-q", "fewest", "100"}, 2},
        {{"--seconds=fewest", "fewest"}, 2},
        {{"1200", "fewest"}, -1},
        {{"--", "fewest", "100"}, -1},
        {{"divider", "fewest"}, -1},
    };
    for (const auto& c : cases) {
        const std::vector<const char*> argv = argv_of(c.words);
        EXPECT_EQ(fewest_word_position(static_cast<int>(argv.size()), argv.data()), c.position) << c.words[0];
    }
}

} // namespace

// What the window hands the fewest program: its request as words, read back to the same request.
TEST(OptionLines, ARequestsWordsReadBackToTheSameRequest) {
    // Starts each case from the same import request and applies one change to it. The change is a
    // plain function pointer, so the lambdas passed in cannot capture anything.
    const auto with = [](void (*change)(request&)) {
        request r;
        r.fewest = true;
        r.import = true;
        r.import_path = "board.txt";
        r.tolerance_percent = {false, false, false, 1, -1};
        change(r);
        return r;
    };
    const request cases[] = {
        with([](request&) {}),
        with([](request& r) {
            // The starting request imports its targets; that is taken back so that the bill of
            // materials is their one source.
            r.import = false;
            r.import_path.clear();
            r.bom = true;
            r.bom_path = "board.kicad_sch";
            r.allowed = {false, true};
            r.have = true;
            r.have_path = "reels.txt";
            r.value_cost = 3;
            r.seconds = 86400;
        }),
        with([](request& r) {
            r.eseries_code = SERIES_E24_E96;
            r.span = {-1, 7};
            r.allowed = {true, false};
            r.tolerance_percent = {false, false, false, 250, -2};
        }),
        with([](request& r) {
            // The series is left at its default: --eseries excludes --parts, so words that named
            // both would be refused when read back.
            r.parts = true;
            r.parts_path = "kit.txt";
            r.tolerance_percent = {false, false, false, 5, -40};
        }),
        with([](request& r) {
            r.tolerance_percent = {false, false, false, 12, 300};
        }),
    };
    for (const request& asked : cases) {
        // The words must include fewest itself, since read_as_fewest looks for it and takes it
        // out.
        const std::vector<std::string> words = fewest_words(asked);
        SCOPED_TRACE(words[4]);
        request r;
        fewest_telling telling;
        ASSERT_EQ(read_as_fewest(words, r, telling), "");
        EXPECT_EQ(r.bom, asked.bom);
        EXPECT_EQ(r.bom_path, asked.bom_path);
        EXPECT_EQ(r.import, asked.import);
        EXPECT_EQ(r.import_path, asked.import_path);
        // Compared as decimals and not through a double as in shared_reading, so a difference that
        // rounding to double would hide still shows.
        EXPECT_EQ(compare_decimals(r.tolerance_percent, asked.tolerance_percent), 0);
        EXPECT_EQ(r.allowed.series, asked.allowed.series);
        EXPECT_EQ(r.allowed.parallel, asked.allowed.parallel);
        EXPECT_EQ(r.seconds, asked.seconds);
        EXPECT_EQ(r.parts, asked.parts);
        EXPECT_EQ(r.parts_path, asked.parts_path);
        EXPECT_EQ(r.eseries_code, asked.eseries_code);
        EXPECT_EQ(r.span, asked.span);
        EXPECT_EQ(r.have, asked.have);
        EXPECT_EQ(r.have_path, asked.have_path);
        // The fields are checked one by one, so an option added to the request needs its own check
        // here, or its loss on the way through the words goes unseen.
        EXPECT_EQ(r.value_cost, asked.value_cost);
    }
}
