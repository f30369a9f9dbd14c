#include "log_file.h"

#include <cstdio>

void format_log_name(char* name, int size, const std::tm& local) {
    const int seconds_since_midnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    std::snprintf(name, size, "log_%02i%02i%02i%05i.txt", local.tm_year - 100, local.tm_mon + 1,
                  local.tm_mday, seconds_since_midnight);
}
