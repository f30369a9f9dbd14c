// --parts on the real rescombo-cli: a parts file's values as the set for lookups, networks of three
// and the divider; a file that is refused is named with its fault, and nothing is looked up.
#include "cli_run.h"
#include "expected_output.h"
#include "preferred_values.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string FIXTURES = FIXTURES_DIR;
const std::string SAMPLE_KIT = SAMPLES_DIR "/e12_kit.txt";

TEST(CliParts, SampleKitServesLookupsImportsAndNetworks) {
    const lookup_settings kit = {SERIES_E24, false, 1, 3.3, 2, 100, SAMPLE_KIT};
    EXPECT_EQ(run_cli({"--parts", SAMPLE_KIT, "-c", "parallel", "-i", "-"}, "1200 R7\n4700\n").out,
              expected_text(kit, {"1200 R7", "4700 "}));
    const lookup_settings kit_three = {SERIES_E24, true, 0.2, 3.3, 3, 100, SAMPLE_KIT};
    EXPECT_EQ(run_cli({"--parts", SAMPLE_KIT, "-r", "3", "-t", "0.2", "1234"}).out,
              expected_text(kit_three, {"1234"}));
}

// Each value form of the file a member, held to its tenth: 10.2 + 4R7 makes 15 within 1 %.
TEST(CliParts, ValueFormsAreTheSetsMembersWithTheirTenths) {
    const std::string path = FIXTURES + "/parts_value_forms.txt";
    const cli_result result = run_cli({"--parts", path, "15", "4k7"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected_text({SERIES_E24, true, 1, 3.3, 2, 100, path}, {"15", "4700"}));
    EXPECT_NE(result.out.find("   10.2       4.7       14.9   err= -0.67%"), std::string::npos) << result.out;
}

struct refused_case {
    const char* name;
    std::string path;
    std::string message; // after "rescombo-cli: "
};

void PrintTo(const refused_case& c, std::ostream* out) { *out << c.name; }

class CliRefusedParts : public ::testing::TestWithParam<refused_case> {};

// Every use of the set is refused the same way, CSV too: not even the header row is written.
TEST_P(CliRefusedParts, IsNamedWithItsFaultAndNothingIsWritten) {
    const std::vector<std::vector<std::string>> uses = {
        {"1200"},
        {"-f", "csv", "1200"},
        {"-r", "3", "1200"},
        {"-i", "-"},
        {"divider", "--vin", "5", "--vout", "3.3"},
        {"-f", "csv", "divider", "--vin", "5", "--vout", "3.3"}};
    for (std::vector<std::string> arguments : uses) {
        arguments.insert(arguments.begin(), {"--parts", GetParam().path});
        const cli_result result = run_cli(arguments, "1200\n");
        EXPECT_EQ(result.status, 1) << arguments.back();
        EXPECT_EQ(result.out, "") << arguments.back();
        EXPECT_EQ(result.err, "rescombo-cli: " + GetParam().message + "\n") << arguments.back();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliRefusedParts,
    ::testing::Values(
        refused_case{"NotAResistance", FIXTURES + "/parts_not_a_resistance.txt",
                     FIXTURES + "/parts_not_a_resistance.txt:12: not a resistance: 4k7x"},
        refused_case{"FinerThanAMilliohm", FIXTURES + "/parts_finer_than_a_milliohm.txt",
                     FIXTURES + "/parts_finer_than_a_milliohm.txt:4: finer than a milliohm: 1.0005"},
        refused_case{"OutOfRange", FIXTURES + "/parts_out_of_range.txt",
                     FIXTURES + "/parts_out_of_range.txt:3: out of range: 20M"},
        refused_case{"NoValues", FIXTURES + "/parts_no_values.txt",
                     FIXTURES + "/parts_no_values.txt: no values"},
        refused_case{"MissingFile", "no_such_kit.txt", "no_such_kit.txt: No such file or directory"},
        refused_case{"Folder", FIXTURES, FIXTURES + ": Is a directory"}),
    [](const ::testing::TestParamInfo<refused_case>& info) { return info.param.name; });

// 960 different values are a set; one more is refused, named by the file as given.
TEST(CliParts, HoldsAt960ValuesAndRefusesOneMore) {
    char name[] = "/tmp/rescombo_cli_parts_XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_NE(fd, -1);
    close(fd);
    const auto write_values = [&](int count) {
        std::ofstream file(name, std::ios::trunc);
        for (int i = 0; i < count; i++)
            file << 1000 + i << "\n";
    };
    write_values(960);
    const cli_result held = run_cli({"--parts", name, "-t", "0", "1959"});
    write_values(961);
    const cli_result refused = run_cli({"--parts", name, "1959"});
    unlink(name);

    EXPECT_EQ(held.status, 0) << held.err;
    EXPECT_NE(held.out.find("   1959         0     1959.0"), std::string::npos);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, std::string("rescombo-cli: ") + name + ": more than 960 values\n");
}

} // namespace
