#include "log_file.h"

#include <cstdio>

namespace {

// Room for every field at its widest, as the format allows for any int.
const int LOG_NAME_SIZE = 64;

} // namespace

void format_log_name(char* name, int size, const std::tm& local) {
    const int seconds_since_midnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    std::snprintf(name, size, "log_%02i%02i%02i%05i.txt", local.tm_year - 100, local.tm_mon + 1,
                  local.tm_mday, seconds_since_midnight);
}

std::string log_file_path(const std::string& folder, const std::tm& local) {
    char name[LOG_NAME_SIZE];
    format_log_name(name, sizeof name, local);
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + '/' + name;
}
