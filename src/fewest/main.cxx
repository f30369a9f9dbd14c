// rescombo-fewest: the search for the fewest values, run by `rescombo-cli fewest` and by the
// window's Tools menu. A program of its own so that the solver is loaded only when it is needed.
#include "command_options.h"
#include "command_run.h"
#include "fewest_command_line.h"
#include "fewest_run.h"
#include "standard_output.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The terminal's line, once there is an answer.
std::string fewest_progress_text(const run_progress& now) {
    if (now.values_found <= 0)
        return "";
    return "fewest: " + std::to_string(now.values_found) + " values, at least " +
           std::to_string(now.values_bound) + " needed";
}

// With --progress, a line "progress F N" each time the best answer or the bound changes, for the
// window that reads the pipe.
class fewest_watch_lines : public command_watch {
public:
    fewest_watch_lines(const fewest_telling& telling)
        : command_watch(telling.quiet, fewest_progress_text), lines_(telling.progress) {}
    bool progress(const run_progress& now) override {
        if (lines_ && now.values_found >= 0 && (now.values_found != found_ || now.values_bound != bound_)) {
            std::fprintf(stderr, "progress %ld %ld\n", now.values_found, now.values_bound);
            found_ = now.values_found;
            bound_ = now.values_bound;
        }
        return command_watch::progress(now);
    }

private:
    const bool lines_;
    long found_ = -1;
    long bound_ = -1;
};

} // namespace

int main(int argc, char** argv) {
    prepare_standard_output();
    provide_fewest_search(run_fewest);
    // The same words as rescombo-cli was given: the word fewest is taken out wherever it stands.
    std::vector<const char*> words(argv, argv + argc);
    const int position = fewest_word_position(argc, argv);
    if (position > 0)
        words.erase(words.begin() + position);
    request asked;
    fewest_telling telling;
    std::string text;
    switch (read_fewest_command_line(static_cast<int>(words.size()), words.data(), asked, telling, text)) {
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
    fewest_watch_lines watch(telling);
    return run_command(asked, watch);
}
