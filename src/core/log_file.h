// The name of a saved log file.
#pragma once

#include <ctime>

// Formats the log file name for a local time: log_YYMMDDsssss.txt, sssss the seconds since
// midnight.
void format_log_name(char* name, int size, const std::tm& local);
