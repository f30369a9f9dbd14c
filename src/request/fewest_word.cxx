/*
 * Scans argv for the first plain word, stepping over options and their values, and reports its
 * position if it is the search word.
 */
#include "fewest_word.h"

#include <cstring>

namespace {

// Options that take the next word as their value, unless written --name=value.
const char* const OPTIONS_WITH_VALUE[] = {
    "-c",          "--connection", "-e",     "--eseries",   "--span", "-p",          "--parts", "-t",
    "--tolerance", "--voltage",    "-r",     "--resistors", "-l",     "--limit",     "-f",      "--format",
    "-i",          "--import",     "--have", "--seconds",   "--bom",  "--value-cost"};

// Compares whole words, so "--limit=5" does not match and the word after it is not skipped. An
// option that takes a value but is absent from the list would have that value taken for the first
// plain word.
bool takes_value(const char* word) {
    for (const char* option : OPTIONS_WITH_VALUE)
        if (std::strcmp(word, option) == 0)
            return true;
    return false;
}

} // namespace

int fewest_word_position(int argc, const char* const* argv) {
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--") == 0)
            return -1;
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            if (takes_value(argv[i]))
                i++;
            continue;
        }
        return std::strcmp(argv[i], FEWEST_WORD) == 0 ? i : -1;
    }
    return -1;
}
