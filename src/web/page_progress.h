// What a run tells the page while it works: a short text ("37 %", "14 found, at least 11 needed")
// that the page shows after "Searching…". The worker's script posts it to the page at once, while
// the run goes on.
#pragma once

#include <string>

// The page hears of progress at most this often: more would only cost the run its time.
const double PROGRESS_EVERY_MS = 100;

class progress_pace {
public:
    // Whether a text is due: the first at once, then at most one every PROGRESS_EVERY_MS.
    bool due();

private:
    double posted_ms_ = -PROGRESS_EVERY_MS;
};

void post_progress(const std::string& text);
