// A command-line program's progress line: on standard error when it is a terminal, once the work
// has lasted PROGRESS_LINE_DELAY, rewritten in place and erased at the end. Never on a pipe or a
// file, so that what scripts read stays as it was.
#pragma once

#include <chrono>
#include <string>

const std::chrono::milliseconds PROGRESS_LINE_DELAY{1000};

class progress_line {
public:
    // quiet: draw nothing, terminal or not.
    explicit progress_line(bool quiet);
    ~progress_line();

    // Whether the line would be drawn now: a caller can skip building the text.
    bool due() const;
    // Draws the text in place of the last.
    void show(const std::string& text);
    // Takes the line away, before anything else is written to standard error.
    void erase();

private:
    bool drawing_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point next_;
    bool shown_ = false;
};
