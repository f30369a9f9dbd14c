// rescombo-fewest: the search for the fewest values, run by `rescombo-cli fewest` and by the
// window's Tools menu. A program of its own so that the solver is loaded only when it is needed.
#include "fewest_command_line.h"
#include "fewest_run.h"
#include "fewest_word.h"
#include "standard_output.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    prepare_standard_output();
    // The same words as rescombo-cli was given: the word fewest is taken out wherever it stands.
    std::vector<const char*> words(argv, argv + argc);
    const int position = fewest_word_position(argc, argv);
    if (position > 0)
        words.erase(words.begin() + position);
    fewest_request request;
    std::string text;
    switch (read_fewest_command_line(static_cast<int>(words.size()), words.data(), request, text)) {
    case fewest_outcome::show_text:
        write_output(text.data(), text.size());
        flush_standard_output();
        return 0;
    case fewest_outcome::usage_error:
        std::fprintf(stderr, "%s: %s\nRun '%s fewest --help' for the options.\n", PROGRAM_NAME, text.c_str(),
                     PROGRAM_NAME);
        return 2;
    case fewest_outcome::run:
        break;
    }
    return run_fewest(request, started);
}
