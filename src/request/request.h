// One request, whichever front end read it: the set, the connection, what to look up and how the
// report is written. Each front end reads its own fields into one of these and hands it to run().
#pragma once

#include "best_report.h"
#include "closest_first.h"
#include "divider_search.h"
#include "exact_decimal.h"
#include "fewest_candidates.h"
#include "preferred_values.h"

#include <cstdint>
#include <string>
#include <vector>

enum class output_format { text, csv };

// How many resistors a lookup combines: pairs, networks of three or four, or the Best report's
// simplest networks of one to four.
enum class resistor_count { best = BEST_RESISTOR_COUNT, two = 2, three = 3, four = 4 };

// A target to the milliohm, with the label typed after it ("" for none).
struct request_target {
    std::int64_t milliohms;
    std::string label;
    // A tolerance of its own, which a search for the fewest values takes in place of the request's.
    bool own_tolerance = false;
    typed_decimal own_tolerance_percent = {};
};

// The seconds a search for the fewest values takes at most when none are given, and the most it
// may be given (a day).
const int FEWEST_DEFAULT_SECONDS = 10;
const int FEWEST_SECONDS_MAX = 86400;
// A value may be worth this many placements at most.
const int VALUE_COST_MAX = 1000;

// The parts on hand are made to no one tolerance: a lookup over them starts where E24's does.
const typed_decimal PARTS_DEFAULT_TOLERANCE_PERCENT = {false, false, false, 1, 0};
const typed_decimal DEFAULT_VOLTAGE = {false, false, false, 33, -1};

struct request {
    // The set: an E-series, or the values of a parts file in its place.
    int eseries_code = SERIES_E24;
    // The decades an E-series covers (not a parts file).
    value_span span = DEFAULT_SPAN;
    bool parts = false;
    std::string parts_path;
    // The connection: series, or parallel (for networks the outer one).
    bool series = true;
    resistor_count resistors = resistor_count::two;
    // Taken as typed: a result exactly on an edge is decided as the user meant it.
    typed_decimal tolerance_percent = {false, false, false, 1, 0};
    typed_decimal voltage = DEFAULT_VOLTAGE;
    // How many networks or divider pairs a report lists at most; 0 lists all.
    int limit = DEFAULT_RESULT_LIMIT;
    output_format format = output_format::text;
    // The targets in the order given, or else an import file's ("-": standard input).
    std::vector<request_target> targets;
    bool import = false;
    std::string import_path;
    // One divider query in place of lookups, checked.
    bool divider = false;
    divider_query divider_inputs = {};
    // A search for the fewest values that meet the targets, in place of lookups: which pairs it
    // may use (a single resistor always may), the values already on the board (a parts file: they
    // cost nothing), its time, what a value is worth in placements (0: fewest values first), and
    // the resistors of a board in place of targets.
    bool fewest = false;
    allowed_connections allowed = {true, true};
    bool have = false;
    std::string have_path;
    int seconds = FEWEST_DEFAULT_SECONDS;
    int value_cost = 0;
    bool bom = false;
    std::string bom_path;
};

// The tolerance a lookup takes when none is given: the E-series' own, or the parts'.
typed_decimal default_tolerance_percent_of(const request& r);
