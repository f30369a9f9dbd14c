// Schematics that are not what they claim: refused with the reason, never a crash.
#include "bom_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BomSchematic, RefusesTextThatIsNotASchematic) {
    struct refusal_case {
        std::string text;
        std::string reason;
    } const cases[] = {
        {"", "not a schematic: it ends early"},
        {"(kicad_sch (symbol (property \"Reference\" \"R1\")", "not a schematic: a list is not closed"},
        {"(kicad_sch (property \"Value\" \"10k))", "not a schematic: a string is not closed"},
        {")", "not a schematic: a list closes that was not opened"},
        {"(kicad_pcb (footprint \"R_0603\"))", "not a schematic: no kicad_sch"},
        // Nesting beyond any schematic's depth is refused before it can exhaust the stack.
        {std::string(100000, '('), "not a schematic: nested too deep"},
    };
    for (const refusal_case& c : cases) {
        bom_read read;
        std::string error;
        EXPECT_FALSE(read_schematic_text(c.text, read, &error)) << c.reason;
        EXPECT_EQ(error, c.reason);
    }
}

// A symbol of several units is placed once a unit: the resistor counts once.
TEST(BomSchematic, ASymbolPlacedOnceAUnitIsOneResistor) {
    const std::string text =
        "(kicad_sch (symbol (unit 1) (property \"Reference\" \"R1\") (property \"Value\" \"1k\"))"
        " (symbol (unit 2) (property \"Reference\" \"R1\") (property \"Value\" \"1k\")))";
    bom_read read;
    std::string error;
    ASSERT_TRUE(read_schematic_text(text, read, &error)) << error;
    EXPECT_EQ(read.resistors, 1);
    ASSERT_EQ(read.targets.size(), 1u);
    EXPECT_EQ(read.targets[0].references, "R1");
}

} // namespace
