/*
 * Finds the running executable through /proc/self/exe and returns the program beside it when that
 * can be executed, otherwise the installed path.
 */
#include "fewest_program.h"

#include "install_paths.h"

#include <unistd.h>

#include <climits>

std::string fewest_program_path() {
    char self[PATH_MAX];
    // readlink adds no terminating zero, so the path is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        const std::string path(self, static_cast<std::size_t>(length));
        const std::size_t slash = path.find_last_of('/');
        const std::string beside = path.substr(0, slash + 1) + FEWEST_PROGRAM_NAME;
        if (access(beside.c_str(), X_OK) == 0)
            return beside;
    }
    return FEWEST_PROGRAM;
}
