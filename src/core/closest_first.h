// The closest results of a search that may find far more than a report lists: the best `limit`
// by a strict order, kept in a bounded heap, and the count of all that were offered.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The line that ends a report cut at its limit; N is the number of results not listed.
const char MORE_WITHIN_TOLERANCE[] = "...and %lld more within tolerance.";

const int DEFAULT_RESULT_LIMIT = 100;

template <class Result, class Before> class closest_first {
public:
    // limit 0 keeps every result.
    closest_first(int limit, Before before) : limit(limit), before(before) {}

    void offer(const Result& result) {
        found++;
        if (limit == 0 || static_cast<int>(kept.size()) < limit) {
            kept.push_back(result);
            std::push_heap(kept.begin(), kept.end(), before);
        } else if (before(result, kept.front())) {
            std::pop_heap(kept.begin(), kept.end(), before);
            kept.back() = result;
            std::push_heap(kept.begin(), kept.end(), before);
        }
    }

    // Whether result, offered now, would be kept: a search stops looking where even its best
    // remaining result would not.
    bool keeps(const Result& result) const {
        return limit == 0 || static_cast<int>(kept.size()) < limit || before(result, kept.front());
    }

    // The worst result kept once no other is kept without pushing one out; null before.
    const Result* worst_kept() const {
        return limit != 0 && static_cast<int>(kept.size()) == limit ? &kept.front() : nullptr;
    }

    // The kept results, closest first; call once, at the end.
    std::vector<Result> take_in_order() {
        std::sort_heap(kept.begin(), kept.end(), before);
        return std::move(kept);
    }

    std::int64_t total() const { return found; }

private:
    int limit;
    Before before;
    std::vector<Result> kept; // a max-heap under `before`: its front is the worst kept
    std::int64_t found = 0;
};
