// The divider pairs nearest Vout when none lies within the tolerance: the pair whose output is
// closest below Vout, then the one closest above, among the pairs whose total is in range, each the
// first of its side in the divider's order (|out - Vout|, then the smaller total, then the smaller
// R1). A side with no pair is left out.
#pragma once

#include "divider_search.h"

#include <cstdint>
#include <vector>

std::vector<divider_pair> nearest_divider_pairs(const divider_query& query, const std::int64_t* milliohms,
                                                int count);
