#include "network_count.h"

#include "network4_search.h"
#include "network_search.h"

#include <vector>

std::int64_t networks_within(const std::int32_t* tenths, int count, int resistors,
                             const lookup_query& query) {
    if (resistors == 3)
        return find_networks(tenths, count, query.series, query.target, query.tolerance_percent, -1).total;
    std::vector<milliohms> members;
    for (int m = 0; m < count; m++)
        members.push_back(tenths[m] * MILLIOHMS_PER_TENTH);
    return find_networks4(members.data(), count, query.series,
                          static_cast<milliohms>(query.target) * MILLIOHMS_PER_OHM, query.tolerance_percent,
                          -1)
        .total;
}
