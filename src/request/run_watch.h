// What a run tells its front end while it works, and how the front end stops it.
#pragma once

struct run_progress {
    enum class stage { lookup, importing, divider, fewest };
    stage what;
    // Of a lookup: how many resistors it combines (resistor_count: best, two, three or four).
    int resistors;
    // Of an import: the reports finished and the targets read so far.
    long targets_done;
    long targets_total;
    // Of the lookup or divider in hand, 0 to 1.
    double fraction;
    // Of a search for the fewest values: the values of the best answer so far (-1 before the first)
    // and the fewest any answer can have.
    long values_found = -1;
    long values_bound = -1;
};

class run_watch {
public:
    virtual ~run_watch() = default;
    // Called on the thread doing the work, at least every 10 ms of it. False stops the run: it ends
    // after the last whole report, failing with run_failure::stopped.
    virtual bool progress(const run_progress& now) = 0;
};
