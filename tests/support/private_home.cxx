/*
 * Points the process environment at a home folder; use_fresh_home makes a new one and hands it to
 * use_home.
 */
#include "private_home.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

bool use_home(const std::string& folder) {
    // EEXIST is accepted, so the same folder can be used again.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    const std::string config = folder + "/.config";
    if (mkdir(config.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return setenv("HOME", folder.c_str(), 1) == 0 && setenv("XDG_CONFIG_HOME", config.c_str(), 1) == 0;
}

std::string use_fresh_home() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/rescombo-home-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()) || !use_home(pattern))
        return "";
    return pattern;
}
