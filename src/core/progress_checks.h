// A search's side of search_progress: it asks only every so many steps of its loop, so that a check
// costs an increment and a compare, and it remembers a stop.
#pragma once

#include "search_progress.h"

class progress_checks {
public:
    // steps_per_check: enough steps of the loop for a fraction of a millisecond of work.
    progress_checks(search_progress* progress, unsigned steps_per_check)
        : progress_(progress), every_(steps_per_check) {}

    // Whether this step is one at which to ask; never without someone to ask.
    bool due() {
        if (!progress_ || ++steps_ < every_)
            return false;
        steps_ = 0;
        return true;
    }

    // Asks, unless a stop was already heard. False once stopped.
    bool carry_on(double fraction_done) {
        if (progress_ && !stopped_ && !progress_->carry_on(fraction_done))
            stopped_ = true;
        return !stopped_;
    }

    bool stopped() const { return stopped_; }

private:
    search_progress* progress_;
    unsigned every_;
    unsigned steps_ = 0;
    bool stopped_ = false;
};

// One part of a longer search's progress: the part's fractions map into [from, from + width] of
// the whole.
class progress_share : public search_progress {
public:
    progress_share(search_progress* whole, double from, double width)
        : whole_(whole), from_(from), width_(width) {}

    bool carry_on(double fraction_done) override { return whole_->carry_on(from_ + width_ * fraction_done); }

    // What to hand the part: nothing when nobody watches the whole.
    search_progress* part() { return whole_ ? this : nullptr; }

private:
    search_progress* whole_;
    double from_;
    double width_;
};
