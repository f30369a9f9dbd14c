// The lookup as the user runs it: values set in the main window's fields, then Go or Enter, and the
// report read back from the log.
#include "known_reports.h"
#include "main_window_fixture.h"
#include "typed_decimal.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Presses Enter with the given modifier keys held, delivering the key as the toolkit's event
// loop does. Returns whether any widget took the key.
int press_enter(int event, int modifiers) {
    // The toolkit's event text is a bare pointer to non-const characters, so the buffer is static
    // and still valid once this function has returned. The event fields set here are globals that
    // keep their values after the call, so a caller that passes modifiers has to clear Fl::e_state
    // itself.
    static char enter_text[] = "\r";
    Fl::e_keysym = FL_Enter;
    Fl::e_state = modifiers;
    Fl::e_text = enter_text;
    Fl::e_length = 1;
    return Fl::handle(event, main_window);
}

// Counts reports, not lines, by the header that opens each one. rfind with position 0 can match at
// the start only, so it serves as a prefix test, and each matching line adds 1. A refusal, which
// begins with "!", counts as no report.
int header_count(const std::vector<std::string>& lines) {
    int headers = 0;
    for (const std::string& line : lines)
        headers += line.rfind("SERIES ", 0) == 0 || line.rfind("PARALLEL ", 0) == 0;
    return headers;
}

// A member as a result line shows it ("1200", "17.4"), in tenths of an ohm.
int tenths_of(const std::string& column) {
    const double ohms = std::stod(column);
    // Tenths let members be compared as whole numbers: "17.4" gives 174 and "1200" gives 12000.
    // The product is rounded, not truncated, because a decimal fraction such as 17.4 has no exact
    // double and its product could fall just under the whole number. The open position's 9999999
    // becomes 99999990, which still fits an int.
    return static_cast<int>(std::lround(ohms * 10));
}

// The members of each combination listed within tolerance, read back from the result lines (all
// but the header, up to the closest lines shown when none lies within).
std::vector<std::pair<int, int>> listed_members(const std::vector<std::string>& report) {
    // A report that is a lone refusal line, or whose second line says that nothing lies within
    // tolerance, gives an empty list.
    std::vector<std::pair<int, int>> members;
    for (std::size_t i = 1; i < report.size() && report[i] != "No combination within tolerance; the closest:";
         i++)
        members.emplace_back(tenths_of(report[i].substr(0, 7)), tenths_of(report[i].substr(10, 7)));
    return members;
}

// Every combination of the table in force whose exact combined value c satisfies
// |c - target| <= |target| * tolerance / 100, found by looking at each one, but the empty position
// with itself (no resistor in series, an open circuit in parallel).
std::vector<std::pair<int, int>> combinations_within(long long target, const decimal& tolerance) {
    // The test is done in whole numbers, so a combination exactly on the edge is not lost to
    // rounding. The tolerance is digits / 10^scale percent, and both sides are multiplied by 100 *
    // 10^scale and by the value's denominator. For 1200 at 1 % and a value of 1212 with
    // denominator 1, the left side is 12000 * 100 and the right side 1200000 * 1: equal, so it is
    // listed. For 0.7 %, digits is 7 and scale 1, and the factor becomes 1000.
    wide_uint scale = 100;
    for (int i = 0; i < tolerance.scale; i++)
        scale = scale * wide_uint(10);
    const milliohms target_milliohms = target * MILLIOHMS_PER_OHM;
    // wide_uint is built from an unsigned number, so the sign is taken off first; the signed
    // target still goes into the distance.
    const wide_uint magnitude(
        static_cast<std::uint64_t>(target_milliohms < 0 ? -target_milliohms : target_milliohms));
    std::vector<std::pair<int, int>> within;
    // Walking the table by index gives the pairs in table order, so comparing this list with the
    // report's checks the order of the lines too.
    for (int i = 0; i < res_current_set_count(); i++) {
        const exact_value value = res_get_value(i);
        // Entry 0 is the empty position. One empty position is a valid single resistor; only both
        // together are left out.
        const bool no_pair = res_get_r1_entry(i) == 0 && res_get_r2_entry(i) == 0;
        if (!no_pair &&
            distance_numerator(value, target_milliohms) * scale <=
                magnitude * wide_uint(static_cast<std::uint64_t>(tolerance.digits)) * value.denominator)
            within.emplace_back((res_get_r1_milliohms(i) / MILLIOHMS_PER_TENTH),
                                (res_get_r2_milliohms(i) / MILLIOHMS_PER_TENTH));
    }
    return within;
}

// Names for the bool that choose_connection takes, so that the case tables read in words.
const bool SERIES = true;
const bool PARALLEL = false;

// Helpers that drive the window's own widgets. The connection and the E series stay as last
// chosen, and look_up changes neither, so a test picks them before it calls look_up.
class Lookup : public main_window_test {
protected:
    static void choose_connection(bool series) { (series ? button_series : button_parallel)->do_callback(); }

    // Sets the fields as the user does and presses Go; returns the lines the lookup wrote into
    // an empty log.
    static std::vector<std::string> look_up(const char* target, const char* tolerance_text = "1",
                                            const char* voltage_text = "3.3") {
        input_target->value(target);
        type_into(tolerance, tolerance_text);
        type_into(v_app, voltage_text);
        // The log is emptied just before Go, so the lines returned belong to this lookup alone.
        // They are read as soon as the callback returns, which relies on the lookup finishing
        // inside the callback rather than going on in the background.
        start_with_empty_log();
        go_button->do_callback();
        return log_lines();
    }
};

} // namespace

TEST_F(Lookup, StartUpValuesGiveTheTwelveLineReport) {
    // The focus starts on another field, so that finding it on the target afterwards shows that
    // the lookup moved it there.
    tolerance->take_focus();
    go_button->do_callback(); // the fields as the program starts with them
    EXPECT_EQ(log_lines(), START_UP_REPORT_1200);
    EXPECT_EQ(Fl::focus(), input_target) << "ready for the next target";
    EXPECT_STREQ(input_target->value(), "1200") << "the target stays for another look";
}

TEST_F(Lookup, EnterRunsTheLookupOnlyWithoutShiftCtrlAltOrMeta) {
    // The lock keys also set bits in the event state, so a handler that wanted a state of exactly
    // 0 would fail the Num Lock and Caps Lock cases. The shortcut cases cover the event the
    // toolkit sends round when no widget has taken the key press.
    const struct {
        const char* keys;
        int event;
        int modifiers;
        int lookups;
    } cases[] = {
        {"Enter", FL_KEYBOARD, 0, 1},
        {"Enter with Num Lock on", FL_KEYBOARD, FL_NUM_LOCK, 1},
        {"Enter with Caps Lock on", FL_KEYBOARD, FL_CAPS_LOCK, 1},
        {"Shift+Enter", FL_KEYBOARD, FL_SHIFT, 0},
        {"Ctrl+Enter", FL_KEYBOARD, FL_CTRL, 0},
        {"Alt+Enter", FL_KEYBOARD, FL_ALT, 0},
        {"Meta+Enter", FL_KEYBOARD, FL_META, 0},
        {"Enter as a shortcut", FL_SHORTCUT, 0, 1},
        {"Shift+Enter as a shortcut", FL_SHORTCUT, FL_SHIFT, 0},
        {"Ctrl+Enter as a shortcut", FL_SHORTCUT, FL_CTRL, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        input_target->value("1200");
        input_target->take_focus();
        // The log keeps growing from case to case, so each case looks only at the lines added
        // after this point.
        const std::size_t before = log_lines().size();
        press_enter(c.event, c.modifiers);
        const std::vector<std::string> written = log_lines_from(before);
        EXPECT_EQ(header_count(written), c.lookups);
        if (c.lookups == 1) {
            EXPECT_EQ(written.size(), 12u);
            EXPECT_EQ(Fl::focus(), input_target);
        }
        // This holds for the refused key combinations too: they neither start a lookup nor alter
        // the text.
        EXPECT_STREQ(input_target->value(), "1200");
    }
    // The last case leaves Ctrl set in the toolkit's global event state, where later tests would
    // see it as held down.
    Fl::e_state = 0;
}

TEST_F(Lookup, EnterInTheLogSelectsALineInsteadOfLookingUp) {
    // A lookup first fills the log, so that there is a line for Enter to select. It also puts the
    // focus on the target, which is why the log takes the focus only afterwards.
    go_button->do_callback();
    main_log->take_focus();
    const std::size_t before = log_lines().size();
    EXPECT_EQ(press_enter(FL_KEYBOARD, 0), 1);
    EXPECT_EQ(log_lines().size(), before) << "no lookup ran";
    int selected = 0;
    // Browser lines are numbered from 1.
    for (int i = 1; i <= main_log->size(); i++)
        selected += main_log->selected(i);
    EXPECT_EQ(selected, 1);
}

// Reports checked line by line; the values were worked out by hand from the members, the voltage
// and the target.
TEST_F(Lookup, ReportsMatchHandWorkedLines) {
    // In series both members carry the current V / (R1 + R2), and each power is that current
    // squared times the member: 75 with 24 at 5 V gives (5 / 99)^2 * 75 = 191.31 mW. In parallel
    // each member has the full voltage: 100 V on 1200 gives 100^2 / 1200 = 8333.33 mW. The error
    // is relative to the target, so 910000 against 9999999 shows -90.90 %.
    const struct {
        const char* name;
        bool series;
        const char* target;
        const char* tolerance;
        const char* voltage;
        std::vector<std::string> lines;
    } cases[] = {
        {"labelled target", SERIES, "1200 R17", "1", "3.3",
         with_header(START_UP_REPORT_1200, START_UP_HEADER_R17)},
        {"100 at 1 % lists from 99, not from 98",
         SERIES,
         "100",
         "1",
         "5",
         {"SERIES                  100    +/-  1.00%  Vapp= 5.00 Volts",
          "     75        24       99.0   err= -1.00%  191.31mW  61.22mW",
          "     56        43       99.0   err= -1.00%  142.84mW 109.68mW",
          "    100         0      100.0   err=  0.00%  250.00mW   0.00mW",
          "     82        18      100.0   err=  0.00%  205.00mW  45.00mW",
          "     91        10      101.0   err=  1.00%  223.02mW  24.51mW",
          "     62        39      101.0   err=  1.00%  151.95mW  95.58mW",
          "     68        33      101.0   err=  1.00%  166.65mW  80.87mW"}},
        {"single resistor on the upper edge",
         SERIES,
         "10",
         "1",
         "3.3",
         {"SERIES                   10    +/-  1.00%  Vapp= 3.30 Volts",
          "     10         0       10.0   err=  0.00%  1089.00mW   0.00mW"}},
        {"nothing near 5 in series",
         SERIES,
         "5",
         "1",
         "3.3",
         {"SERIES                    5    +/-  1.00%  Vapp= 3.30 Volts",
          "No combination within tolerance; the closest:",
          "     10         0     10.000   err=100.00%  1089.00mW   0.00mW"}},
        {"two equal resistors in parallel",
         PARALLEL,
         "5",
         "1",
         "3.3",
         {"PARALLEL                    5  +/-  1.00%  Vapp= 3.30 Volts",
          "     10        10      5.000   err=  0.00%  1089.00mW 1089.00mW"}},
        // A text that names no milliohms from 0.001 to 100M ohms is refused with one line, no report.
        {"empty field", SERIES, "", "1", "3.3", {"!Target Value: empty."}},
        {"blanks only", PARALLEL, "   ", "1", "3.3", {"!Target Value: empty."}},
        {"target 0", SERIES, "0", "1", "3.3", {"!Target Value: outside 0.001 to 100000000 ohms: 0"}},
        {"hexadecimal entry", SERIES, "0x1F", "1", "3.3", {"!Target Value: not a resistance: 0x1F"}},
        {"negative target", SERIES, "-1200", "1", "3.3", {"!Target Value: not a resistance: -1200"}},
        {"above every combination",
         SERIES,
         "20000000",
         "1",
         "3.3",
         {"SERIES             20000000    +/-  1.00%  Vapp= 3.30 Volts",
          "No combination within tolerance; the closest:",
          " 910000    910000   1820000.0   err=-90.90%    0.00mW   0.00mW"}},
        {"above every target",
         SERIES,
         "200M",
         "1",
         "3.3",
         {"!Target Value: outside 0.001 to 100000000 ohms: 200M"}},
        {"the open position with itself is no resistor and never listed",
         PARALLEL,
         "9999999",
         "1",
         "3.3",
         {"PARALLEL              9999999  +/-  1.00%  Vapp= 3.30 Volts",
          "No combination within tolerance; the closest:",
          " 910000   9999999   910000.0   err=-90.90%    0.01mW   0.00mW"}},
        {"an open position dissipates nothing, also at 100 V typed",
         PARALLEL,
         "1200",
         "0",
         "100",
         {"PARALLEL                 1200  +/-  0.00%  Vapp= 100.00 Volts",
          "   1200   9999999     1200.0   err=  0.00%  8333.33mW   0.00mW",
          "   2400      2400     1200.0   err=  0.00%  4166.67mW 4166.67mW",
          "   3000      2000     1200.0   err=  0.00%  3333.33mW 5000.00mW",
          "   3600      1800     1200.0   err=  0.00%  2777.78mW 5555.56mW"}},
        {"nor the open position with itself at an exact tolerance",
         PARALLEL,
         "9999999",
         "0",
         "100",
         {"PARALLEL              9999999  +/-  0.00%  Vapp= 100.00 Volts",
          "No combination within tolerance; the closest:",
          " 910000   9999999   910000.0   err=-90.90%   10.99mW   0.00mW"}},
        {"target beyond 32 bits",
         SERIES,
         "99999999999",
         "1",
         "3.3",
         {"!Target Value: outside 0.001 to 100000000 ohms: 99999999999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose_connection(c.series);
        // The whole log is compared, so an extra, missing or reordered line fails as well as a
        // wrong number.
        EXPECT_EQ(look_up(c.target, c.tolerance, c.voltage), c.lines);
    }
}

TEST_F(Lookup, ParallelReportListsOnlyCombinationsWithinTheTolerance) {
    choose_connection(PARALLEL);
    const std::vector<std::string> report = look_up("1200");
    ASSERT_EQ(report.size(), 31u) << "a header and 30 combinations";
    EXPECT_EQ(report[0], "PARALLEL                 1200  +/-  1.00%  Vapp= 3.30 Volts");
    // The lower edge is 1188. 120000 with 1200 gives 1188.12, just inside, and is shown rounded as
    // 1188.1.
    EXPECT_EQ(report[1], " 120000      1200     1188.1   err= -0.99%    0.09mW   9.07mW")
        << "110000 with 1200 (1187.05) lies outside 1 %";
    EXPECT_NE(std::find(report.begin(), report.end(),
                        "   1200   9999999     1200.0   err=  0.00%    9.07mW   0.00mW"),
              report.end())
        << "a single resistor: the open position dissipates nothing";
}

TEST_F(Lookup, CombinationsOnTheEdgeOfTheToleranceAreListed) {
    // The first two cases hold sums exactly on the edge: 1% of 1200 is 12, and 0.7 % of 1000 is 7.
    // In the third, 910 with 120 gives 106.02 against an upper edge of 106.05. Only the wanted
    // lines are looked for; the report may hold others.
    const struct {
        const char* name;
        int eseries_code;
        bool series;
        const char* target;
        const char* tolerance;
        std::vector<std::string> wanted;
    } cases[] = {
        {"1200 at 1 % reaches 1212",
         SERIES_E24,
         SERIES,
         "1200",
         "1",
         {"   1200        12     1212.0   err=  1.00%    8.90mW   0.09mW"}},
        {"1000 at 0.7 % reaches 993 and 1007, and first-decade members keep their tenth",
         SERIES_E24_E96,
         SERIES,
         "1000",
         "0.7",
         {"    523       470      993.0   err= -0.70%    5.78mW   5.19mW",
          "    976      17.4      993.4   err= -0.66%   10.77mW   0.19mW",
          "    698       309     1007.0   err=  0.70%    7.50mW   3.32mW"}},
        {"910 with 120 is inside 1 % of 105",
         SERIES_E24,
         PARALLEL,
         "105",
         "1",
         {"    910       120      106.0   err=  0.97%   11.97mW  90.75mW"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose_connection(c.series);
        select_eseries(c.eseries_code);
        const std::vector<std::string> report = look_up(c.target, c.tolerance);
        for (const std::string& line : c.wanted)
            EXPECT_NE(std::find(report.begin(), report.end(), line), report.end()) << line;
    }
}

// Whatever the series, connection, target and tolerance, the report lists exactly the
// combinations within the tolerance, in the table's order.
TEST_F(Lookup, ReportListsExactlyTheCombinationsWithinTheTolerance) {
    // Targets here must be plain whole ohms, because std::stoll reads them for the expected list
    // and would stop at a suffix or a decimal point. The target -1200 is refused by the window,
    // and the expected list is empty too, since no combined value is negative and each one is at
    // least 1200 away.
    const struct {
        int eseries_code;
        bool series;
        const char* target;
        const char* tolerance;
    } cases[] = {
        {SERIES_E24, SERIES, "1200", "1"},         {SERIES_E24, SERIES, "100", "1"},
        {SERIES_E24, SERIES, "10", "1"},           {SERIES_E24, SERIES, "47", "5"},
        {SERIES_E24, SERIES, "333", "0.33"},       {SERIES_E24, SERIES, "1200", "0"},
        {SERIES_E24, SERIES, "1200", "100"},       {SERIES_E24, SERIES, "1000000", "2"},
        {SERIES_E24, SERIES, "1820000", "0.01"},   {SERIES_E24, SERIES, "1200", "15"},
        {SERIES_E24, SERIES, "-1200", "1"},        {SERIES_E24, PARALLEL, "1200", "1"},
        {SERIES_E24, PARALLEL, "105", "1"},        {SERIES_E24, PARALLEL, "5", "1"},
        {SERIES_E24, PARALLEL, "4700", "0.5"},     {SERIES_E24, PARALLEL, "910000", "10"},
        {SERIES_E24, PARALLEL, "9999999", "1"},    {SERIES_E24_E96, SERIES, "1000", "0.1"},
        {SERIES_E24_E96, SERIES, "1000", "0.7"},   {SERIES_E24_E96, SERIES, "4990", "0.05"},
        {SERIES_E24_E96, PARALLEL, "1000", "0.7"}, {SERIES_E24_E96, PARALLEL, "2345", "0.25"},
        {SERIES_E6, SERIES, "3300", "5"},          {SERIES_E12, PARALLEL, "1000", "1"},
        {SERIES_E48, SERIES, "20", "1"},           {SERIES_E96, PARALLEL, "9999999", "10"},
        {SERIES_E192, SERIES, "1000", "0.1"},      {SERIES_E192, PARALLEL, "13", "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "series " << c.eseries_code << (c.series ? " series " : " parallel ") << c.target
                     << " at " << c.tolerance << " %");
        choose_connection(c.series);
        // The cases are grouped by series, so a series is selected only when it differs from the
        // one in force.
        if (last_selected_series != c.eseries_code)
            select_eseries(c.eseries_code);
        const std::vector<std::string> report = look_up(c.target, c.tolerance);
        // Without this check a lookup that wrote nothing would pass wherever no combination is
        // expected, because both lists would be empty.
        ASSERT_FALSE(report.empty());
        // The expected list is read from the table in force, so it has to be worked out while this
        // case's connection and series are still selected.
        EXPECT_EQ(listed_members(report),
                  combinations_within(std::stoll(c.target), parse_decimal(c.tolerance)));
    }
}

TEST_F(Lookup, ToleranceBeyondTheUsualRangeIsUsedAsTyped) {
    // The 7380 pairs come from E24 over 10 to 910000: five decades of 24 values and the empty
    // position make 121 entries, hence 121 * 122 / 2 = 7381 unordered pairs, less the empty
    // position with itself. The three exact 1200s are 1200 alone, 1100 with 100 and 1000 with 200.
    const struct {
        const char* target;
        const char* tolerance;
        std::size_t combinations;
    } cases[] = {
        {"1200", "1e300", 7380}, // every pair
        {"1200", "5e-324", 3},   // the three exact 1200s
        {"1200", "1e-300", 3},
        {"1200", "0.30000000000000004", 3}, // seventeen digits: 1200 +/- 3.6 holds only the 1200s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " at " << c.tolerance << " %");
        const std::vector<std::string> report = look_up(c.target, c.tolerance);
        ASSERT_FALSE(report.empty());
        // The header is not a combination. The largest case also needs the log to hold all 7381
        // lines without dropping its oldest at the cap.
        EXPECT_EQ(report.size() - 1, c.combinations);
    }
}

TEST_F(Lookup, VoltageAndToleranceAboveTheSliderMaximumAreUsedUnchanged) {
    const std::vector<std::string> report = look_up("1200", "15", "12");
    // The fields must still hold the typed numbers after the lookup, not values pulled back to the
    // slider's range. The report has to use them as well: 12 V on 1200 gives 144 / 1200 = 120 mW.
    EXPECT_EQ(tolerance->value(), 15);
    EXPECT_EQ(v_app->value(), 12);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0], "SERIES                 1200    +/-  15.00%  Vapp= 12.00 Volts");
    EXPECT_NE(std::find(report.begin(), report.end(),
                        "   1200         0     1200.0   err=  0.00%  120.00mW   0.00mW"),
              report.end());
    EXPECT_EQ(listed_members(report), combinations_within(1200, parse_decimal("15")));
}

TEST_F(Lookup, LinesNeverExceedTheirBuffer) {
    const std::size_t LONGEST_LINE = 119;
    const std::string label(150, 'A');

    // A label of more than 100 characters keeps its first 100; the header is cut at the buffer.
    const std::vector<std::string> labelled = look_up(("1200 " + label).c_str());
    ASSERT_EQ(labelled.size(), 12u);
    // The cut falls exactly here: 7 characters of "SERIES ", 100 of the label and 12 of the target
    // column make 119. The other eleven lines of the report are still written.
    EXPECT_EQ(labelled[0], "SERIES " + std::string(100, 'A') + "     1200   ");

    // Powers so large that the two of them fill more than a line.
    choose_connection(PARALLEL);
    // With 1e18 V across 10 ohms each power is about 1e38 mW, 38 digits before the point, so the
    // second power runs past the end of the line. The header, with its shorter voltage, still fits
    // whole.
    const std::vector<std::string> loud = look_up("5", "1", "1e18");
    ASSERT_EQ(loud.size(), 2u);
    EXPECT_EQ(loud[0], "PARALLEL                    5  +/-  1.00%  Vapp= 1000000000000000000.00 Volts");
    EXPECT_EQ(loud[1].size(), LONGEST_LINE);
    // Only the start of the line is compared; the length checked above shows where it was cut. The
    // digits are those of the double nearest to the result, which is why they are not a round 1
    // followed by zeros.
    EXPECT_EQ(
        loud[1].rfind(
            "     10        10      5.000   err=  0.00%  99999999999999997748809823456034029568.00mW 9999",
            0),
        0u)
        << loud[1];

    // A voltage whose digits alone are longer than a line.
    const std::vector<std::string> huge = look_up("1200", "1", "1e300");
    ASSERT_FALSE(huge.empty());
    EXPECT_EQ(huge[0].size(), LONGEST_LINE);
    EXPECT_EQ(
        huge[0].rfind(
            "PARALLEL                 1200  +/-  1.00%  Vapp= 1000000000000000052504760255204420248704", 0),
        0u);
    for (const std::string& line : huge)
        EXPECT_LE(line.size(), LONGEST_LINE) << line;
}
