// Fuzz target: the import's scan of one line into a Target Value text.
//
// Input: the line's bytes (a NUL ends the line, as it ends the scanned text).
//
// Checks: an accepted line gives a text of at most 19 characters, "<target> <label>", with the
// target the number truncated toward zero and inside [0, 11000000), and the label the first 10
// characters of the word after the number; the decision agrees with the C library's reading of
// the number, except for the hexadecimal floats that it reads and the import does not.
#include "fuzz_check.h"
#include "import_file.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const std::size_t LONGEST_TEXT = 8 + 1 + IMPORT_LABEL_MAX; // digits, blank, label

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool hexadecimal(const char *line) {
    while (is_space(*line))
        line++;
    if (*line == '+' || *line == '-')
        line++;
    return line[0] == '0' && (line[1] == 'x' || line[1] == 'X');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const char *line = bytes.c_str();
    char target_text[TARGET_TEXT_SIZE];
    std::memset(target_text, 'x', sizeof target_text);
    const bool accepted = scan_import_line(line, target_text);
    if (accepted) {
        FUZZ_CHECK(std::memchr(target_text, '\0', sizeof target_text), "text not terminated");
        FUZZ_CHECK(std::strlen(target_text) <= LONGEST_TEXT, "text \"%s\" too long", target_text);
        char *blank = nullptr;
        const long target = std::strtol(target_text, &blank, 10);
        FUZZ_CHECK(target >= 0 && target < 11000000, "target %ld from \"%s\"", target, line);
        FUZZ_CHECK(blank != target_text && *blank == ' ', "text \"%s\" has no blank after the target",
                   target_text);
        for (const char *c = blank + 1; *c; c++)
            FUZZ_CHECK(!is_space(*c), "white space in the label of \"%s\"", target_text);
    }
    if (hexadecimal(line))
        return 0;

    char *number_end = nullptr;
    const float number = std::strtof(line, &number_end);
    const bool in_range = number_end != line && number > 0 && number < IMPORT_TARGET_LIMIT;
    FUZZ_CHECK(accepted == in_range, "accepted %d for the number %g in \"%s\"", accepted, number, line);
    if (!accepted)
        return 0;
    const char *word = number_end;
    while (is_space(*word))
        word++;
    std::size_t length = 0;
    while (word[length] && !is_space(word[length]) && length < IMPORT_LABEL_MAX)
        length++;
    const std::string expected = std::to_string(static_cast<int>(number)) + " " + std::string(word, length);
    FUZZ_CHECK(expected == target_text, "text \"%s\", expected \"%s\"", target_text, expected.c_str());
    return 0;
}
