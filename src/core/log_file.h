// The name of a saved log file.
#pragma once

#include <ctime>
#include <string>

// Formats the log file name for a local time: log_YYMMDDsssss.txt, sssss the seconds since
// midnight.
void format_log_name(char* name, int size, const std::tm& local);

// The path a log saved at this local time is written to: the bare name (the working folder) when
// folder is empty, else the name in folder.
std::string log_file_path(const std::string& folder, const std::tm& local);
