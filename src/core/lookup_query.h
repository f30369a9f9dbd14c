// One lookup request, read once at the edge (the Target Value field, the command line, an import
// line) and passed to the core as values.
#pragma once

#include <cstddef>
#include <string>

const std::size_t LABEL_MAX = 100;

struct lookup_query {
    int target;               // whole ohms
    std::string label;        // the word after the number, at most LABEL_MAX characters
    double tolerance_percent; // taken as the decimal typed
    double voltage;           // volts
    bool series;              // the connection: series, or parallel
};
