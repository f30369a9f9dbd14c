// What the program's log should hold, for comparing with the log file the real program saves.
// Reports are written here by the program's own engine and report writer: the real program,
// driven through its windows, must write the same lines.
#pragma once

#include "known_reports.h"
#include "program_session.h"

#include <string>
#include <vector>

// The lines that a lookup of target_text writes, with the given series code (24 or 9624),
// connection, Tolerance% and Voltage.
std::vector<std::string> expected_report(int eseries_code, bool series, const std::string& target_text,
                                         double tolerance, double voltage);

// The same report of networks of three resistors, with series the outer connection.
std::vector<std::string> expected_network_report(int eseries_code, bool series,
                                                 const std::string& target_text, double tolerance,
                                                 double voltage);

// The same report of networks of four resistors.
std::vector<std::string> expected_network4_report(int eseries_code, bool series,
                                                  const std::string& target_text, double tolerance,
                                                  double voltage);

// Holds the values of the parts file at path as the set that the code PARTS_SET_CODE gives the
// reports above; false when the file is refused.
bool hold_parts_file(const std::string& path);

// The lookup of target_text with the start-up settings: E24, series, 1 %, 3.3 V.
std::vector<std::string> start_up_report(const std::string& target_text);

// The two lines that every pick of a series and every press of a connection button writes.
extern const std::vector<std::string> E24_SELECTED;
extern const std::vector<std::string> UNION_SELECTED;

// The banner's six lines, the start-up time as the file holds it, and the line a save writes
// before it writes the file.
extern const std::vector<std::string> BANNER_WITHOUT_TIME;
const std::size_t BANNER_LINES = 6;
const std::size_t BANNER_TIME_LINE = 3;
extern const char SAVE_LINE[];

// True when line is the banner's time line: asctime's layout after "Time: ".
bool is_time_line(const std::string& line);

// The lines a save wrote between the banner and its own last line "Log file save name:"; a test
// failure when the file does not begin with the banner or does not end with that line.
std::vector<std::string> lines_after_banner(const saved_log& log);

std::vector<std::string> concat(std::vector<std::vector<std::string>> parts);
