// The resistors of a board, from its schematic (.kicad_sch: one sheet) or a bill of materials in
// CSV: references of the same value form one target, named by its references.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct bom_target {
    std::string references; // "R1,R4,R9", in the order of their numbers
    std::int64_t milliohms;
};

struct bom_read {
    std::vector<bom_target> targets; // by their first reference
    int resistors = 0;
    std::vector<std::string> skipped; // "R7: '10uF': not a resistance", in file order
};

// A .kicad_sch file by its name, any other file as CSV. Returns false with the reason when the file
// cannot be read or is not a bill of materials at all.
bool read_bom_file(const std::string& path, bom_read& read, std::string* error);

// Reads either kind from its text.
bool read_schematic_text(const std::string& text, bom_read& read, std::string* error);
bool read_bom_csv_text(const std::string& text, bom_read& read, std::string* error);

// "BOM: 9 resistors, 4 targets", and ", 2 skipped:" when rows were, the rows on lines of their own.
std::vector<std::string> bom_summary_lines(const bom_read& read);
