// A parts file: the values a user has on hand, one a line, as the set to combine.
//
//   # drawer 3
//   4k7   0805  x100
//   10.2
//
// A byte-order mark at the start is skipped, from '#' to the line end is a comment, blank lines
// are skipped; a line's first word is its value (the resistance words of resistance_text.h, held
// to the milliohm) and the rest of the line is ignored, except that a plain number followed by
// a lone multiplier ("4.7 k", which would be read as 4.7 ohms) refuses the line. The same value written twice
// counts once. A file with a bad line, out of range values, too many values or none is refused whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

const std::size_t PARTS_MAX = 960;                           // different values in one file
const std::int64_t PART_MILLIOHMS_MIN = 1;                   // 0.001 ohm
const std::int64_t PART_MILLIOHMS_MAX = INT64_C(9999000000); // 9,999,000 ohms

// Reads the parts file at path. On success, milliohms holds its 1 to PARTS_MAX different values,
// ascending, and true is returned. On failure milliohms is left as it was and error
// holds the reason, led by the path as given: "kit.txt:12: not a resistance: 4k7x",
// "kit.txt: more than 960 values", "kit.txt: No such file or directory".
bool read_parts_file(const char* path, std::vector<std::int64_t>& milliohms, std::string& error);

// The same for a file's bytes already in memory, named name in the messages.
bool read_parts_text(const char* name, const char* data, std::size_t size,
                     std::vector<std::int64_t>& milliohms, std::string& error);
