#include "network_count.h"

#include "network4_search.h"
#include "network_search.h"

#include <vector>

std::int64_t networks_within(const std::int32_t* tenths, int count, int resistors,
                             const lookup_query& query) {
    std::vector<milliohms> members;
    for (int m = 0; m < count; m++)
        members.push_back(tenths[m] * MILLIOHMS_PER_TENTH);
    const milliohms target = query.target;
    if (resistors == 3)
        return find_networks(members.data(), count, query.series, target, query.tolerance_percent, -1).total;
    return find_networks4(members.data(), count, query.series, target, query.tolerance_percent, -1).total;
}
