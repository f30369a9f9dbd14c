// The word that turns a run of rescombo-cli into a search for the fewest values, found before the
// options are read: its own options are read by the program that does the search.
#pragma once

const char FEWEST_WORD[] = "fewest";

// The position in argv of the first word that is not an option nor an option's value, when that
// word is FEWEST_WORD; -1 otherwise.
int fewest_word_position(int argc, const char* const* argv);
