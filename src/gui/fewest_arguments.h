// The Fewest Values window's fields turned into the fewest-values program's words, checked first so
// that a refusal names the window's field; and the program's own messages in the window's words.
#pragma once

#include <string>
#include <vector>

struct fewest_fields {
    std::string targets_path; // a list of targets, or a bill of materials (.csv, .kicad_sch)
    std::string held_path;    // empty: none
    std::string connection;   // "either", "series" or "parallel"
    std::string value_cost;   // empty: none
    std::string seconds;
    std::string tolerance;  // the main window's Tolerance%, as typed
    std::string set_option; // "--eseries" or "--parts"
    std::string set_value;  // the series' name or the parts file
    std::string span = "";  // the series' decades ("0.1-10M"); empty: the usual ones
};

// The program's arguments after its path; false with the log line that refuses a field.
bool fewest_arguments(const fewest_fields& fields, std::vector<std::string>& arguments, std::string* refusal);

// A line the program wrote, as the log shows it: its messages name the window, not the program.
std::string fewest_log_line(const std::string& line);
