#include "tables/service/TDAdPlacementTable.h"

namespace Zeb {

TDAdPlacement::ColumnList TDAdPlacement::Columns() {
    return {
        {"Id", &TDAdPlacement::id},
        {"AdInterface0", &TDAdPlacement::adInterface0},
        {"AdInterface1", &TDAdPlacement::adInterface1},
        {"IsEnable", &TDAdPlacement::isEnable},
        {"RewardWhenDisable", &TDAdPlacement::rewardWhenDisable},
        {"DisplayPrecent", &TDAdPlacement::displayPrecent},
        {"TimeInterval", &TDAdPlacement::timeInterval},
        {"TimeIntervalGroup", &TDAdPlacement::timeIntervalGroup},
        {"MaxWaitTime", &TDAdPlacement::maxWaitTime},
    };
}

}  // namespace Zeb
