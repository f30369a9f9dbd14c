// A request for the fewest values as the fewest program's command line: for a front end that runs
// the search in that program rather than linking the solver (the window). Read back by the shared
// options, the words give the same request.
#pragma once

#include "request.h"

#include <string>
#include <vector>

// The words after the program's path, starting with the word fewest: the targets' file (--import,
// or --bom for a board), the tolerance written exactly as held, the connection, the seconds, the set
// and its span when not the usual one, the held values and the value cost when given.
std::vector<std::string> fewest_words(const request& r);

// The --connection word of the pairs a search may use: series, parallel or any.
std::string connection_word(const allowed_connections& allowed);

// A decimal as a number word that reads back to the same digits and power of ten: "0.1", "2.50",
// "1e300".
std::string decimal_word(const typed_decimal& value);
