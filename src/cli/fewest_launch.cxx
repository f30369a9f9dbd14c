/*
 * Replaces the running process with the fewest-values program, passing argv on unchanged.
 */
#include "fewest_launch.h"

#include "fewest_program.h"
#include "standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

int run_fewest_program(char** argv) {
    const std::string path = fewest_program_path();
    execv(path.c_str(), argv);
    // A successful execv never returns, so errno here holds its failure.
    std::fprintf(stderr, "%s: fewest: cannot run %s: %s\n", PROGRAM_NAME, path.c_str(), std::strerror(errno));
    return 1;
}
