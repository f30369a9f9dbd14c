// One lookup request, read once at the edge (the Target Value field, the command line, an import
// line) and passed to the core as values.
#pragma once

#include "exact_decimal.h"
#include "exact_value.h"

#include <cstddef>
#include <string>

const std::size_t LABEL_MAX = 100;

struct lookup_query {
    lookup_query(milliohms target, std::string label, const typed_decimal& tolerance_percent,
                 const typed_decimal& voltage, bool series);

    milliohms target;                // as typed, to the milliohm
    std::string label;               // the word after the number, at most LABEL_MAX characters
    typed_decimal tolerance_percent; // as typed, so that a result on an edge is decided as meant
    typed_decimal voltage;           // as typed, for the header and the CSV
    double volts;                    // the voltage for the power figures
    bool series;                     // the connection: series, or parallel
};
