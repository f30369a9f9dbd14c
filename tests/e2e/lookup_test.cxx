// The lookup, and the series and connection that it uses, on the real program: targets typed
// and looked up with the keyboard and the mouse, the controls clicked and picked with the mouse,
// the reports read back from the log file the program saves.
#include "combination_table.h"
#include "expected_log.h"
#include "program_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

const bool SERIES = true;
const bool PARALLEL = false;

class Lookup : public program_test {
protected:
    // Replaces the text of Target Value, which must have the keyboard focus.
    void retype_target(const std::string& text) {
        program.key("ctrl+a BackSpace");
        if (!text.empty())
            program.type(text);
    }
};

TEST_F(Lookup, GoClickedWithTheMouseWritesTheStartUpReport) {
    program.click(main_form::go);
    EXPECT_EQ(lines_after_banner(program.save_log()), START_UP_REPORT_1200);
}

// The click leaves the focus on Go; the program hands it back to Target Value, so the next
// target can be typed at once.
TEST_F(Lookup, GoHandsTheFocusBackToTargetValue) {
    program.click(main_form::go);
    retype_target("330");
    program.key("Return");
    EXPECT_EQ(lines_after_banner(program.save_log()), concat({START_UP_REPORT_1200, start_up_report("330")}));
}

struct typed_target {
    const char* name;
    const char* text; // typed into Target Value, which takes each of its characters
};

void PrintTo(const typed_target& t, std::ostream* out) { *out << t.name; }

class TypedTarget : public Lookup, public ::testing::WithParamInterface<typed_target> {};

TEST_P(TypedTarget, EnterWritesItsReport) {
    retype_target(GetParam().text);
    program.key("Return");
    EXPECT_EQ(lines_after_banner(program.save_log()), start_up_report(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Lookup, TypedTarget,
                         ::testing::Values(typed_target{"Digits", "100"}, typed_target{"Labelled", "100 R7"},
                                           typed_target{"LeadingZero", "0100"}),
                         [](const ::testing::TestParamInfo<typed_target>& info) { return info.param.name; });

// A decimal comma is a point; selecting Tolerance%'s text with the mouse leaves its value alone.
TEST_F(Lookup, DecimalCommaInVoltageAndADragAcrossTolerance) {
    program.click(main_form::voltage);
    program.key("ctrl+a");
    program.type("5,5");
    const int middle = main_form::tolerance.y;
    program.drag(program.main_window(), {TOLERANCE_BOX.x + 4, middle},
                 {TOLERANCE_BOX.x + 22, middle}); // within the text "1.00", which turns selected
    program.click(main_form::target_value);
    program.key("Return");
    EXPECT_EQ(lines_after_banner(program.save_log()), expected_report(SERIES_E24, SERIES, "1200", 1, 5.5));
}

TEST_F(Lookup, ConnectionButtonsRebuildTheTableForTheNextLookup) {
    program.click(main_form::parallel);
    program.key("Return");
    program.click(main_form::series);
    program.key("Return");
    EXPECT_EQ(lines_after_banner(program.save_log()),
              concat({E24_SELECTED, expected_report(SERIES_E24, PARALLEL, "1200", 1, 3.3), E24_SELECTED,
                      START_UP_REPORT_1200}));
}

TEST_F(Lookup, PressingTheLitButtonRebuildsTheSameTableAndKeepsTheTarget) {
    program.click(main_form::series);
    program.key("Return");
    EXPECT_EQ(lines_after_banner(program.save_log()), concat({E24_SELECTED, START_UP_REPORT_1200}));
}

// A pick sets the series' tolerance and empties Target Value, which keeps the focus.
TEST_F(Lookup, SeriesPickedWithTheMouseServesTheNextLookup) {
    program.choose_eseries("E24 and E96 Series Values");
    program.type("1000");
    program.key("Return");
    program.choose_eseries("E24 Series Values");
    program.type("1200");
    program.key("Return");
    EXPECT_EQ(lines_after_banner(program.save_log()),
              concat({UNION_SELECTED, expected_report(SERIES_E24_E96, SERIES, "1000", 0.1, 3.3), E24_SELECTED,
                      START_UP_REPORT_1200}));
}

TEST_F(Lookup, PickingTheSeriesShownRunsItAgain) {
    program.choose_eseries("E24 Series Values");
    program.key("Return");
    EXPECT_EQ(lines_after_banner(program.save_log()), concat({E24_SELECTED, {"!Target Value: empty."}}));
}

// ---- A new user's first session ----

// The window of a report's header: its target and tolerance, and the connection.
struct report_window {
    bool series;
    double target;
    double tolerance;
};

bool read_header(const std::string& line, report_window& window) {
    static const std::regex header(
        "(SERIES|PARALLEL) .{11} +(-?[0-9]+) +\\+/-  ([0-9.]+)%  Vapp= [0-9.]+ Volts");
    std::smatch m;
    if (!std::regex_match(line, m, header))
        return false;
    window = {m[1] == "SERIES", std::stod(m[2]), std::stod(m[3])};
    return true;
}

// The combined value of a result line's two members, worked out here from the members alone:
// the empty position is 0 in series and an open position in parallel.
bool read_members(const std::string& line, bool series, double& combined) {
    static const std::regex result(" *([0-9]+) +([0-9]+) +[0-9.]+   err=.*mW");
    std::smatch m;
    if (!std::regex_match(line, m, result))
        return false;
    const double r1 = std::stod(m[1]);
    const double r2 = std::stod(m[2]);
    if (series)
        combined = r1 + r2;
    else if (r2 == PARALLEL_EMPTY_POSITION)
        combined = r1;
    else
        combined = r1 * r2 / (r1 + r2);
    return true;
}

struct report_lines {
    int headers = 0;
    int results = 0;
};

// Every listed combination lies within the tolerance that its report's header shows, in
// ascending order, and every line of a kind has the same width, so the columns line up.
// Returns how many lines were read as headers and as result lines.
report_lines expect_sound_reports(const std::vector<std::string>& lines) {
    report_lines read;
    const std::size_t HEADER_WIDTH = 59;
    const std::size_t RESULT_WIDTH = 61;
    bool in_report = false;
    report_window window{};
    double previous = 0;
    for (const std::string& line : lines) {
        double combined;
        if (read_header(line, window)) {
            in_report = true;
            previous = 0;
            read.headers++;
            EXPECT_EQ(line.size(), HEADER_WIDTH) << line;
        } else if (in_report && read_members(line, window.series, combined)) {
            EXPECT_EQ(line.size(), RESULT_WIDTH) << line;
            // The program holds combined values in single precision.
            const double slack = window.target * 1e-6;
            EXPECT_LE(std::fabs(combined - window.target), window.target * window.tolerance / 100 + slack)
                << line << "\n  outside " << window.target << " +/- " << window.tolerance << " %";
            EXPECT_GE(combined, previous - slack) << line;
            previous = combined;
            read.results++;
        } else {
            in_report = false;
        }
    }
    return read;
}

TEST_F(Lookup, NewUsersFirstSessionGivesSoundReports) {
    retype_target("1200");
    program.key("Return");
    program.click(main_form::parallel);
    program.key("Return");
    program.choose_eseries("E24 and E96 Series Values");
    program.type("1000");
    program.key("Return");

    const std::vector<std::string> lines = lines_after_banner(program.save_log());
    EXPECT_EQ(lines, concat({START_UP_REPORT_1200, E24_SELECTED,
                             expected_report(SERIES_E24, PARALLEL, "1200", 1, 3.3), UNION_SELECTED,
                             expected_report(SERIES_E24_E96, PARALLEL, "1000", 0.1, 3.3)}));
    const report_lines read = expect_sound_reports(lines);
    EXPECT_EQ(read.headers, 3);
    EXPECT_EQ(read.headers + read.results + E24_SELECTED.size() + UNION_SELECTED.size(), lines.size())
        << "every other line is a result line";
}

} // namespace
