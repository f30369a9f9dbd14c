// The fewest values against a search of every set of values, on cases small enough to search.
#include "combination_pick.h"
#include "combination_table.h"
#include "fewest_solver.h"
#include "parts_file.h"
#include "query_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// One problem in whole ohms and whole percent. The last two fields have defaults, so a row that
// needs neither its own tolerances nor a value cost leaves them out.
struct small_case {
    const char* name;
    int eseries_code;       // 0: the parts file below
    const char* parts_file; // in the fixtures
    const char* held_file;  // in the fixtures, or null
    allowed_connections allowed;
    long tolerance_percent; // whole, so that the check below is plain integers
    std::vector<long> targets;
    std::vector<long> own_tolerances = {}; // each target's, 0 for tolerance_percent; empty: none
    int value_cost = 0;                    // 0: values first
};

const allowed_connections ANY = {true, true};

// Keep new rows small: search_every_set tries the sets of usable values one by one, and their
// number grows steeply with the values and with the size of the answer.
const small_case SMALL_CASES[] = {
    {"E6Any", SERIES_E6, nullptr, nullptr, ANY, 1, {1200, 4700, 2200, 330, 680, 1500, 5400, 99}},
    {"E6Series", SERIES_E6, nullptr, nullptr, {true, false}, 2, {1200, 570, 2700, 8000, 15}},
    {"E12Parallel", SERIES_E12, nullptr, nullptr, {false, true}, 1, {1000, 560, 3300, 1800, 7100, 4200}},
    {"E12AnyFiveTargets", SERIES_E12, nullptr, nullptr, ANY, 1, {1270, 4000, 610, 23000, 7500}},
    {"E6HeldOutsideTheSet",
     SERIES_E6,
     nullptr,
     "fewest_held.txt",
     ANY,
     1,
     {2550, 9800, 120, 4700, 1500, 360}},
    {"PartsFile", 0, "parts_kit.txt", nullptr, ANY, 1, {320, 690, 6900, 1570, 147}},
    // 4700 and 2350 share one value at 1 %; at 0 % 3300 needs its own single.
    {"OwnTolerances", SERIES_E12, nullptr, nullptr, ANY, 1, {4700, 2350, 3300, 1600, 8300}, {0, 0, 5, 2, 0}},
    // A value worth one resistor: more values may take fewer pairs.
    {"ValueCostOne", SERIES_E6, nullptr, nullptr, ANY, 3, {9100, 4700, 3400}, {}, 1},
    {"ValueCostTwoHeld", SERIES_E6, nullptr, "fewest_held.txt", ANY, 1, {2550, 9800, 1500, 680, 4000}, {}, 2},
    // Several answers of as few values: the one whose values compare first, as every run takes it.
    {"TiesTakeTheValuesThatCompareFirst", SERIES_E12, nullptr, nullptr, ANY, 5, {2000, 3000, 4000}},
};

// Uses EXPECT_TRUE because a function that returns a value cannot use ASSERT_TRUE. A file that
// fails to read is reported with its error, and the test goes on with what was read.
std::vector<std::int64_t> read_values(const char* name) {
    std::vector<std::int64_t> milliohms;
    std::string error;
    EXPECT_TRUE(read_parts_file((std::string(FIXTURES_DIR) + "/" + name).c_str(), milliohms, error)) << error;
    return milliohms;
}

// Zero stands for the case's common tolerance, so a row cannot ask for an exact match this way. In
// OwnTolerances the five targets get 1, 1, 5, 2 and 1 %.
long tolerance_of(const small_case& c, std::size_t t) {
    return c.own_tolerances.empty() || c.own_tolerances[t] == 0 ? c.tolerance_percent : c.own_tolerances[t];
}

// Turns a row into the solver's input, from ohms to milliohms. The set and the held values come
// from the series or from the fixture files.
fewest_problem problem_of(const small_case& c) {
    fewest_problem problem{{}, {}, c.allowed, {}, c.value_cost};
    for (std::size_t t = 0; t < c.targets.size(); t++)
        problem.targets.push_back(
            {c.targets[t] * MILLIOHMS_PER_OHM, written_decimal(static_cast<double>(tolerance_of(c, t)))});
    if (c.eseries_code) {
        // Makes the series the current set, which res_set_members then reads, so the order of
        // these two calls matters.
        res_create_set(c.eseries_code);
        problem.set_milliohms = res_set_members();
    } else {
        problem.set_milliohms = read_values(c.parts_file);
    }
    if (c.held_file)
        problem.held_milliohms = read_values(c.held_file);
    return problem;
}

// A binary search, so values must be in ascending order. Callers that join chosen and held values
// sort them again first.
bool contains(const std::vector<std::int64_t>& values, std::int64_t value) {
    return std::binary_search(values.begin(), values.end(), value);
}

// The window checked in plain integers: |c - T| <= T * tolerance / 100.
bool within(const combination_candidate& c, long target, long tolerance) {
    // 128 bits are needed: two members of 1 megohm are 1e9 milliohms each, their product is 1e18,
    // and the factor of 100 below can take that past the 64-bit limit of about 9.2e18.
    const __int128 a = c.r1, b = c.r2, t = target * 1000LL;
    __int128 numerator = a, denominator = 1;
    if (c.form == combination_form::series)
        numerator = a + b;
    if (c.form == combination_form::parallel) {
        // The parallel value stays a fraction, a * b over a + b, so that no division rounds it.
        numerator = a * b;
        denominator = a + b;
    }
    // The distance is scaled by the denominator, like both sides of the comparison below. For 200
    // | 200 against 99 ohms the numerator is 4e10 and t * denominator 3.96e10, so the distance is
    // 4e8. Times 100 that is 4e10: within 2 % (7.92e10) but not within 1 % (3.96e10).
    const __int128 distance =
        numerator > t * denominator ? numerator - t * denominator : t * denominator - numerator;
    // A value exactly on the edge counts as within tolerance.
    return distance * 100 <= t * denominator * tolerance;
}

// The fewest resistors that meet a target from the available values; 0 when none does.
int resistors_for(const std::vector<combination_candidate>& candidates,
                  const std::vector<std::int64_t>& available) {
    // Zero doubles as "none found yet", which is why the comparison below tests for it before
    // comparing counts.
    int fewest = 0;
    for (const combination_candidate& c : candidates) {
        // An r2 of zero marks a single and is not looked up. A pair of equal members needs its
        // value only once in available.
        const bool usable = contains(available, c.r1) && (c.r2 == 0 || contains(available, c.r2));
        const int resistors = c.form == combination_form::single ? 1 : 2;
        if (usable && (fewest == 0 || resistors < fewest))
            fewest = resistors;
    }
    return fewest;
}

// The best result of the search so far. A negative cost means that no set has met the targets yet.
struct best_sets {
    long cost = -1;
    int values = 0;
    int resistors = 0;
    std::vector<std::int64_t> set; // of the least cost, the one that compares first
};

long cost_of(const small_case& c, int values, int resistors) {
    // Without a value cost, a value weighs more than every resistor together.
    const long weight = c.value_cost > 0 ? c.value_cost : 2 * static_cast<long>(c.targets.size()) + 1;
    return weight * values + resistors;
}

// Every set of values that any target could use, of as many values as could still cost less.
best_sets search_every_set(const small_case& c, const fewest_problem& problem, const fewest_answer& answer) {
    // Only members of some candidate are worth trying, since another value would add cost and meet
    // nothing. Held values are left out because they cost nothing and are added to every set
    // below. The candidates are the solver's own, so this search checks the choice made among
    // them.
    std::vector<std::int64_t> usable;
    for (const auto& candidates : answer.candidates)
        for (const combination_candidate& candidate : candidates)
            for (std::int64_t member : {candidate.r1, candidate.r2})
                if (member != 0 && !contains(problem.held_milliohms, member))
                    usable.push_back(member);
    // Sorted first because unique removes only neighbouring duplicates. The ascending order also
    // keeps each picked set ascending, which the comparison of tied sets relies on.
    std::sort(usable.begin(), usable.end());
    usable.erase(std::unique(usable.begin(), usable.end()), usable.end());

    best_sets best;
    std::vector<std::int64_t> picked;
    // Adds left more values to picked, taken from position first onwards, so each set is tried
    // once and in one order. It is a std::function because the lambda calls itself through the
    // captured name.
    std::function<void(std::size_t, int)> pick_from = [&](std::size_t first, int left) {
        if (left == 0) {
            std::vector<std::int64_t> available = picked;
            available.insert(available.end(), problem.held_milliohms.begin(), problem.held_milliohms.end());
            // The held values were appended at the end, and contains needs the whole list in
            // order.
            std::sort(available.begin(), available.end());
            int resistors = 0;
            for (const auto& candidates : answer.candidates) {
                // A target without candidates cannot be met by any set, so it is passed over
                // instead of ruling out every set.
                if (candidates.empty())
                    continue;
                const int r = resistors_for(candidates, available);
                // One target unmet rules the whole set out, whatever it would cost.
                if (r == 0)
                    return;
                resistors += r;
            }
            const long cost = cost_of(c, static_cast<int>(picked.size()), resistors);
            // On equal cost the set that compares first wins, element by element: 1000, 2000 comes
            // before 1000, 3000.
            if (best.cost < 0 || cost < best.cost || (cost == best.cost && picked < best.set))
                best = {cost, static_cast<int>(picked.size()), resistors, picked};
            return;
        }
        for (std::size_t i = first; i < usable.size(); i++) {
            picked.push_back(usable[i]);
            pick_from(i + 1, left - 1);
            picked.pop_back();
        }
    };
    // Sizes grow from zero, which covers the case where held values suffice. The loop ends once
    // the values alone cost more than the best set. With five targets and a best of two values and
    // eight resistors, the cost is 30 and three values cost at least 33. An equal cost is still
    // tried, since it could win on order.
    for (int size = 0;
         size <= static_cast<int>(usable.size()) && (best.cost < 0 || cost_of(c, size, 0) <= best.cost);
         size++)
        pick_from(0, size);
    return best;
}

class FewestValues : public testing::TestWithParam<small_case> {};

TEST_P(FewestValues, AgreesWithASearchOfEverySetOnCostThenOrder) {
    const small_case& c = GetParam();
    const fewest_problem problem = problem_of(c);
    const fewest_answer answer = find_fewest_values(problem, 10);
    // Without the proof the answer is only the best one found, and it would not have to match the
    // full search.
    EXPECT_TRUE(answer.proven);

    std::vector<std::int64_t> available = answer.chosen_milliohms;
    available.insert(available.end(), problem.held_milliohms.begin(), problem.held_milliohms.end());
    std::sort(available.begin(), available.end());
    int resistors = 0;
    // Targets without candidates count as no resistors, just as the full search passes them over.
    for (const auto& candidates : answer.candidates)
        resistors += candidates.empty() ? 0 : resistors_for(candidates, available);

    const best_sets best = search_every_set(c, problem, answer);
    // Compares the values themselves and not just their number, so the rule for ties is tested as
    // well.
    EXPECT_EQ(answer.chosen_milliohms, best.set);
    EXPECT_EQ(resistors, best.resistors);
    // Each mode has its own bound, on the cost or on the number of values. For a proven answer
    // that bound has to meet the optimum.
    if (c.value_cost > 0) {
        EXPECT_EQ(answer.cost, best.cost);
        EXPECT_EQ(answer.cost_bound, best.cost);
    } else {
        EXPECT_EQ(answer.values_bound, best.values);
    }
    for (std::int64_t value : answer.chosen_milliohms) {
        EXPECT_TRUE(contains(problem.set_milliohms, value)) << value;
        // Held values may be used in combinations but must not be listed among those chosen.
        EXPECT_FALSE(contains(problem.held_milliohms, value)) << value;
    }
}

TEST_P(FewestValues, EachTargetShowsTheClosestOfTheFewestResistorsWithinTolerance) {
    const small_case& c = GetParam();
    const fewest_problem problem = problem_of(c);
    const fewest_answer answer = find_fewest_values(problem, 10);
    std::vector<std::int64_t> available = answer.chosen_milliohms;
    available.insert(available.end(), problem.held_milliohms.begin(), problem.held_milliohms.end());
    std::sort(available.begin(), available.end());
    // Built from the set and the held values together, as either can be a member of a shown
    // combination. It settles which of two equally close combinations is shown.
    const lookup_order order(values_of_set_and_held(problem), c.allowed);
    for (std::size_t t = 0; t < c.targets.size(); t++) {
        combination_candidate shown{};
        const bool reachable =
            pick_combination(c.targets[t] * MILLIOHMS_PER_OHM, answer.candidates[t], available, order, shown);
        // The chosen values have to meet each target that has any candidate, so only a target with
        // none may go without a combination.
        EXPECT_EQ(reachable, !answer.candidates[t].empty()) << c.targets[t];
        if (!reachable)
            continue;
        // Checks the tolerance through the integer arithmetic above, independently of the
        // library's own window.
        EXPECT_TRUE(within(shown, c.targets[t], tolerance_of(c, t))) << c.targets[t];
        EXPECT_TRUE(contains(available, shown.r1)) << c.targets[t];
        EXPECT_TRUE(shown.r2 == 0 || contains(available, shown.r2)) << c.targets[t];
        const int fewest = resistors_for(answer.candidates[t], available);
        EXPECT_EQ(shown.form == combination_form::single ? 1 : 2, fewest) << c.targets[t];
        for (const combination_candidate& other : answer.candidates[t]) {
            const bool usable =
                contains(available, other.r1) && (other.r2 == 0 || contains(available, other.r2));
            // Only combinations with the same number of resistors compete on closeness. A pair
            // that comes closer than the shown single is no failure, since fewer resistors go
            // first.
            if (usable &&
                (other.form == combination_form::single) == (shown.form == combination_form::single)) {
                // Asks for strictly closer, so a tie with the shown combination passes here. Ties
                // have their own tests below.
                EXPECT_FALSE(closer_to(c.targets[t] * MILLIOHMS_PER_OHM, value_of(other), value_of(shown)))
                    << c.targets[t];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SmallCases, FewestValues, testing::ValuesIn(SMALL_CASES),
                         [](const testing::TestParamInfo<small_case>& info) { return info.param.name; });

// Equally close pairs: the one a lookup lists first, whichever order the candidates come in.
struct equally_close_case {
    int eseries_code;
    // True allows series only and false parallel only, so that each case has a single kind of
    // pair.
    bool series;
    long target_ohms;
    std::vector<std::int64_t> available_ohms;
    std::int64_t r1_ohms, r2_ohms;
};

TEST(ShownCombination, EquallyCloseTakesTheLookupsOrder) {
    // Each target is met exactly by two pairs: 1200 by 1000 + 200 and 1100 + 100, 300 by 180 + 120
    // and 150 + 150, 60 by 120 | 120 and 100 | 150. Closeness cannot decide between them, so the
    // expected pair depends on the lookup's order alone.
    const equally_close_case cases[] = {
        {SERIES_E24, true, 1200, {100, 200, 1000, 1100}, 1000, 200},
        {SERIES_E12, true, 300, {120, 150, 180}, 180, 120},
        {SERIES_E12, false, 60, {100, 120, 150}, 120, 120},
    };
    for (const equally_close_case& c : cases) {
        SCOPED_TRACE(c.target_ohms);
        res_create_set(c.eseries_code);
        const std::vector<std::int64_t> values = res_set_members();
        std::vector<std::int64_t> available;
        for (std::int64_t ohms : c.available_ohms)
            available.push_back(ohms * MILLIOHMS_PER_OHM);
        const allowed_connections allowed = {c.series, !c.series};
        const lookup_order order(values, allowed);
        combination_candidate shown{};
        // The candidates come from the whole series while available is the short list, so
        // pick_combination also has to pass over candidates with a value that is not available.
        ASSERT_TRUE(pick_combination(
            c.target_ohms * MILLIOHMS_PER_OHM,
            candidates_within(c.target_ohms * MILLIOHMS_PER_OHM, written_decimal(1), values, allowed),
            available, order, shown));
        EXPECT_EQ(shown.form, c.series ? combination_form::series : combination_form::parallel);
        EXPECT_EQ(shown.r1, c.r1_ohms * MILLIOHMS_PER_OHM);
        EXPECT_EQ(shown.r2, c.r2_ohms * MILLIOHMS_PER_OHM);
    }
}

// Equally close on both sides: the value below first, as in a table sorted by value.
TEST(ShownCombination, EquallyCloseOnBothSidesTakesTheLowerValue) {
    // Each single is exactly 1 % away from 100 ohms, and no pair comes near: 99 | 99 is 49.5 and
    // 99 + 99 is 198.
    const std::vector<std::int64_t> values = {99000, 101000};
    const lookup_order order(values, {true, true});
    combination_candidate shown{};
    ASSERT_TRUE(
        pick_combination(100 * MILLIOHMS_PER_OHM,
                         candidates_within(100 * MILLIOHMS_PER_OHM, written_decimal(1), values, {true, true}),
                         values, order, shown));
    EXPECT_EQ(shown.r1, 99000);
}

// A caller's stop ends the search at once with a valid answer, and the progress it was shown is the
// answer's.
TEST(FewestStop, EndsWithTheBestSoFarAndItsProgress) {
    res_create_set(SERIES_E24);
    fewest_problem problem{res_set_members(), {}, ANY, {}};
    // The same targets on every run, from a fixed recurrence, and many of them, so that the search
    // has work left when it is stopped.
    for (long t = 0, value = 10; t < 300; t++, value = value * 1031 % 990000 + 10)
        problem.targets.push_back({value * MILLIOHMS_PER_OHM, {false, false, false, 1, 0}});
    // Neither number can be -1 in an answer, so the checks below also fail if no progress was
    // reported.
    fewest_progress last{-1, -1};
    // The first function asks for the stop each time it is called. The second overwrites last,
    // which ends up holding the final progress shown.
    const fewest_watch watch{[] { return true; }, [&](const fewest_progress& now) { last = now; }};
    const fewest_answer answer = find_fewest_values(problem, 60, watch);
    EXPECT_FALSE(answer.proven);
    EXPECT_EQ(last.found, static_cast<long>(answer.chosen_milliohms.size()));
    EXPECT_EQ(last.bound, answer.values_bound);
    // Nothing is held in this problem, so the chosen values are all there is. They are used
    // unsorted here, which relies on the answer listing them in ascending order.
    const std::vector<std::int64_t>& available = answer.chosen_milliohms;
    for (std::size_t t = 0; t < problem.targets.size(); t++)
        EXPECT_TRUE(answer.candidates[t].empty() || resistors_for(answer.candidates[t], available) > 0)
            << problem.targets[t].target;
}

} // namespace
