// The span of the series kept from the last run, on the real program: start-up reads it after the
// banner.
#include "program_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char RULE[] = "-----------------------------------";
const char SAVE_LINE[] = "Log file save name:";

// A home whose toolkit preferences keep span, as Options / Configure writes it.
fs::path home_keeping(const std::string& span) {
    // A home of each test's own: ctest runs them side by side.
    const fs::path home =
        fs::path(testing::TempDir()) /
        (std::string("rescombo_span_home_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(home);
    fs::create_directories(home / ".fltk" / "rescombo");
    std::ofstream(home / ".fltk" / "rescombo" / "rescombo.prefs")
        << "; FLTK preferences file format 1.0\n; vendor: rescombo\n; application: rescombo\n\n[.]\n\nspan:"
        << span << "\n";
    return home;
}

// The log's lines after the banner, up to the save's own line.
std::vector<std::string> lines_after_banner(const std::string& span) {
    const fs::path home = home_keeping(span);
    std::vector<std::string> lines;
    {
        program_session program;
        EXPECT_TRUE(program.start(home.string()));
        lines = program.save_log().lines();
    }
    fs::remove_all(home);
    if (lines.size() < 7 || lines[5] != RULE || lines.back() != SAVE_LINE)
        return {"not a banner and a save"};
    return std::vector<std::string>(lines.begin() + 6, lines.end() - 1);
}

TEST(SpanAtStartUp, TheUsualSpanKeptAddsNothingUnderTheBanner) {
    EXPECT_EQ(lines_after_banner("10-1M"), std::vector<std::string>{});
}

TEST(SpanAtStartUp, AKeptTextThatIsNoSpanIsRefusedUnderTheBanner) {
    EXPECT_EQ(lines_after_banner("5-5M"),
              std::vector<std::string>{
                  "!Span: not from 0.1, 1, 10, 100 or 1k to 100k, 1M or 10M ohms (as 0.1-10M): 5-5M"});
}

// Needs the core to build a series over any span: enable it once that has landed.
TEST(SpanAtStartUp, TheKeptSpanBuildsE24OverItUnderTheBanner) {
    EXPECT_EQ(lines_after_banner("0.1-10M"),
              (std::vector<std::string>{"Setting to E24 0.1-10M  Values...", "...18721 combinations."}));
}

} // namespace
