// Long searches tell a watcher how far they have come, and end at once when it says stop: the pair
// lookup, networks of three and four, the Best report, the divider and the import reader.
#include "best_search.h"
#include "combination_table.h"
#include "divider_search.h"
#include "import_file.h"
#include "lookup_report.h"
#include "member_lists.h"
#include "network4_search.h"
#include "network_search.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Hears every fraction; says stop at the call numbered stop_at (counted from 1; 0: never).
class recorded_progress : public search_progress {
public:
    explicit recorded_progress(int stop_at = 0) : stop_at(stop_at) {}
    // The fraction is stored before the answer is worked out, so the call being answered counts
    // itself: with stop_at 2 the first call sees size 1 and carries on, the second sees size 2 and
    // says stop. Since the count only grows, every later call is told to stop as well.
    bool carry_on(double fraction_done) override {
        fractions.push_back(fraction_done);
        return stop_at == 0 || static_cast<int>(fractions.size()) < stop_at;
    }
    const int stop_at;
    std::vector<double> fractions;
};

// Member lists come in tenths of an ohm while the searches take milliohms, so 1200 tenths become
// 120000 milliohms; the order of the list is kept.
std::vector<milliohms> in_milliohms(const std::vector<std::int32_t>& tenths) {
    std::vector<milliohms> members;
    for (std::int32_t t : tenths)
        members.push_back(t * MILLIOHMS_PER_TENTH);
    return members;
}

// Each search, run with a watcher: whether it says it was stopped.
struct watched_search {
    const char* name;
    // True means the search ended early because the watcher said so, false that it ran to its end.
    std::function<bool(search_progress*)> run;
};

// The returned functions outlive this call. The member lists are static so that the lambdas can
// use their data without capturing them, while the decimal is captured by copy; a plain local list
// would leave the functions with dangling pointers.
std::vector<watched_search> searches() {
    static const std::vector<milliohms> e24 = in_milliohms(member_list("E24"));
    static const std::vector<milliohms> e96 = in_milliohms(member_list("E96"));
    const typed_decimal one = written_decimal(1);
    return {
        {"pairs",
         [](search_progress* progress) {
             // The pair table is shared state, so the run builds the one it needs itself instead
             // of relying on what an earlier test left in force.
             res_create_set(SERIES_E24_E96);
             res_create_current_combos(1);
             std::vector<pair_result> pairs;
             const lookup_query query(100000000, "", written_decimal(50), written_decimal(3.3), true);
             // find_pairs answers in the opposite sense to the stopped flag of the other searches,
             // hence the negation.
             return !find_pairs(*res_table(), query, pairs, progress);
         }},
        {"three",
         [one](search_progress* progress) {
             return find_networks(e96.data(), static_cast<int>(e96.size()), true, 1000000, one, 100, progress)
                 .stopped;
         }},
        {"four",
         [one](search_progress* progress) {
             return find_networks4(e24.data(), static_cast<int>(e24.size()), false, 1000000, one, 100,
                                   progress)
                 .stopped;
         }},
        {"four, nothing within",
         [](search_progress* progress) {
             // With a target of 1 and a tolerance of zero, the fractions have to come from the
             // work itself and not from networks found.
             return find_networks4(e24.data(), static_cast<int>(e24.size()), true, 1, written_decimal(0), 100,
                                   progress)
                 .stopped;
         }},
        {"best",
         [one](search_progress* progress) {
             return find_best(e24.data(), static_cast<int>(e24.size()), 1234000, one, 3, progress).stopped;
         }},
        {"divider",
         [](search_progress* progress) {
             divider_query query;
             // ASSERT_TRUE returns without a value and would not compile in a lambda that returns
             // bool, so the check is an EXPECT.
             EXPECT_TRUE(divider_query_of(5, 3.3, 50, "1k", "100M", 1, &query));
             return find_divider_pairs(query, e96.data(), static_cast<int>(e96.size()), 100, progress)
                 .stopped;
         }},
        {"import",
         [](search_progress* progress) {
             std::FILE* file = std::tmpfile();
             // Writes 5000 targets, from "1000 R0" to "5999 R4999", each followed by an empty line
             // that must not count as a target.
             for (int i = 0; i < 5000; i++)
                 std::fprintf(file, "%d R%d\n\n", 1000 + i, i);
             // A stream that was just written has to be repositioned before it is read, and the
             // reader needs to start at the first line.
             std::rewind(file);
             import_summary summary;
             long targets = 0;
             // The callback captures nothing; its counter travels through the void pointer handed
             // to the reader.
             read_import_file(
                 file, [](long, const char*, void* count) { ++*static_cast<long*>(count); }, &targets,
                 summary, progress);
             std::fclose(file);
             // A stop is recognised here by its effect: fewer targets delivered than were written.
             return targets < 5000;
         }},
    };
}

} // namespace

TEST(SearchProgress, FractionsRiseToOneWhileTheSearchWorksThrough) {
    for (const watched_search& search : searches()) {
        SCOPED_TRACE(search.name);
        recorded_progress progress;
        EXPECT_FALSE(search.run(&progress));
        // An ASSERT, because the check of the last fraction but one below indexes size() - 2,
        // which would wrap round for fewer than two calls.
        ASSERT_GE(progress.fractions.size(), 3u) << "asked along the way, not only at the end";
        for (std::size_t i = 0; i < progress.fractions.size(); i++) {
            EXPECT_GE(progress.fractions[i], 0);
            EXPECT_LE(progress.fractions[i], 1);
            if (i > 0) {
                EXPECT_GE(progress.fractions[i], progress.fractions[i - 1]) << "call " << i;
            }
        }
        EXPECT_EQ(progress.fractions.back(), 1);
        // As the fractions never fall, a last but one below 1 means that 1 is reported exactly
        // once, by the final call.
        EXPECT_LT(progress.fractions[progress.fractions.size() - 2], 1) << "1 means the search is done";
    }
}

TEST(SearchProgress, StopEndsTheSearchAtOnceWithoutAskingAgain) {
    for (const watched_search& search : searches()) {
        SCOPED_TRACE(search.name);
        recorded_progress progress(2);
        EXPECT_TRUE(search.run(&progress));
        EXPECT_EQ(progress.fractions.size(), 2u);
        // A fraction below 1 shows that the stop came in mid-search and not at the closing call.
        EXPECT_LT(progress.fractions.back(), 1);
    }
}

TEST(SearchProgress, StoppedReportWritesNothingAfterItsHeader) {
    res_create_set(SERIES_E24_E96);
    res_create_current_combos(1);
    const lookup_query query(100000000, "", written_decimal(50), written_decimal(3.3), true);
    std::vector<std::string> lines;
    // Each line is copied into a string, so the test does not depend on how long the writer keeps
    // its buffer.
    const line_sink keep = [](const char* line, void* kept) {
        static_cast<std::vector<std::string>*>(kept)->push_back(line);
    };
    recorded_progress progress(2);
    write_lookup_report(*res_table(), query, keep, &lines, &progress);
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 matches only at the very start, so this is a test for the prefix.
    EXPECT_EQ(lines[0].rfind("SERIES", 0), 0u);
    lines.clear();
    // The same watcher is used again on purpose. It has already heard two fractions, so its next
    // call is the third and is told to stop at once; the CSV writer must then have put out
    // nothing, not even a header.
    write_lookup_csv(*res_table(), query, keep, &lines, &progress);
    EXPECT_TRUE(lines.empty());
}
