/*
 * Merges two parameter lists by key, and since own grows while it is searched, repeats within dic
 * are dropped too.
 */
#include "services/analytics/adapters/EventParamsHelper.h"

#include <algorithm>

namespace Zeb {

EventParams JoinParams(EventParams own, const OptionalParams& dic) {
    if (!dic) return own;
    for (const auto& entry : *dic) {
        if (std::ranges::count(own, entry.first, &EventParams::value_type::first) == 0) own.push_back(entry);
    }
    return own;
}

}  // namespace Zeb
