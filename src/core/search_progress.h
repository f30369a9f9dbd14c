// How a long search tells whoever asked for it how far it has come, and learns whether to go on.
#pragma once

class search_progress {
public:
    virtual ~search_progress() = default;
    // Called by a search at least every 10 ms of its work, with the fraction of it done (0 to 1).
    // False means stop: the search then ends at once and writes nothing more.
    virtual bool carry_on(double fraction_done) = 0;
};
