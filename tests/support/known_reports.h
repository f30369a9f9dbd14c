// Reports worked out by hand, shared by the tests that check them at each level: the report
// writer, the program's own windows and the real program.
#pragma once

#include <string>
#include <vector>

// The lookup the program starts with: 1200 at 1 % and 3.3 V, E24 values in series.
inline const std::vector<std::string> START_UP_REPORT_1200 = {
    "SERIES                 1200    +/-  1.00%  Vapp= 3.30 Volts",
    "    680       510     1190.0   err= -0.83%    5.23mW   3.92mW",
    "   1100        91     1191.0   err= -0.75%    8.44mW   0.70mW",
    "   1000       200     1200.0   err=  0.00%    7.56mW   1.51mW",
    "   1100       100     1200.0   err=  0.00%    8.32mW   0.76mW",
    "   1200         0     1200.0   err=  0.00%    9.07mW   0.00mW",
    "    910       300     1210.0   err=  0.83%    6.77mW   2.23mW",
    "   1100       110     1210.0   err=  0.83%    8.18mW   0.82mW",
    "    820       390     1210.0   err=  0.83%    6.10mW   2.90mW",
    "   1200        10     1210.0   err=  0.83%    8.93mW   0.07mW",
    "   1200        11     1211.0   err=  0.92%    8.91mW   0.08mW",
    "   1200        12     1212.0   err=  1.00%    8.90mW   0.09mW"};

// The header of the same lookup with the label R17 ("1200 R17"); its result lines are the same.
inline const std::string START_UP_HEADER_R17 = "SERIES         R17     1200    +/-  1.00%  Vapp= 3.30 Volts";

// A report with another header line.
inline std::vector<std::string> with_header(std::vector<std::string> report, const std::string& header) {
    report.front() = header;
    return report;
}
