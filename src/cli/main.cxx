// rescombo-cli: the lookups of the window program for scripts, one report after another on
// standard output.
#include "command_line.h"
#include "command_options.h"
#include "command_run.h"
#include "fewest_launch.h"
#include "progress_text.h"
#include "standard_output.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // This comes before the normal parsing because the other program reads the words itself; the
    // options below never see them.
    if (fewest_word_position(argc, argv) > 0)
        return run_fewest_program(argv);
    prepare_standard_output();
    request asked;
    bool quiet = false;
    std::string text;
    switch (read_command_line(argc, argv, asked, quiet, text)) {
    case command_line_outcome::show_text:
        // Text that was asked for goes to standard output with status 0, whereas a usage error
        // goes to standard error.
        write_output(text.data(), text.size());
        flush_standard_output();
        return 0;
    case command_line_outcome::usage_error:
        std::fprintf(stderr, "%s: %s\nRun '%s --help' for the options.\n", PROGRAM_NAME, text.c_str(),
                     PROGRAM_NAME);
        // Status 2 lets a script tell a mistyped command from status 1, a run that failed.
        return 2;
    case command_line_outcome::run:
        break;
    }
    command_watch watch(quiet, progress_text);
    return run_command(asked, watch);
}
