#include "progress_line.h"

#include <unistd.h>

#include <cstdio>

namespace {

using clock = std::chrono::steady_clock;

// Often enough to look alive, seldom enough that a terminal does not slow the work.
const std::chrono::milliseconds REDRAW_INTERVAL{100};

// Back to the line's start, then clear to its end.
const char ERASE[] = "\r\033[K";

} // namespace

progress_line::progress_line(bool quiet)
    : drawing_(!quiet && isatty(STDERR_FILENO)), started_(clock::now()),
      next_(started_ + PROGRESS_LINE_DELAY) {}

progress_line::~progress_line() { erase(); }

bool progress_line::due() const { return drawing_ && clock::now() >= next_; }

void progress_line::show(const std::string& text) {
    if (!due())
        return;
    std::fprintf(stderr, "%s%s", ERASE, text.c_str());
    std::fflush(stderr);
    shown_ = true;
    next_ = clock::now() + REDRAW_INTERVAL;
}

void progress_line::erase() {
    if (!shown_)
        return;
    std::fputs(ERASE, stderr);
    std::fflush(stderr);
    shown_ = false;
}
