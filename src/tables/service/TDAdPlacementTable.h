#pragma once

#include <string>

#include "tables/Table.h"

namespace Zeb {

/// A place in the game where an ad may show, and the rules for it.
struct TDAdPlacement : TableRow<TDAdPlacement> {
    static constexpr TableTraits TRAITS{"ad_placement", "TDAdPlacement"};
    static ColumnList Columns();

    std::string id;
    /// The slot to show from.
    std::string adInterface0;
    /// The slot of a second interstitial; empty for none.
    std::string adInterface1;
    bool isEnable = false;
    bool rewardWhenDisable = false;
    int displayPrecent = 0;
    /// The least seconds between two shows; 0 or less for no limit.
    int timeInterval = 0;
    /// Placements of one group, 0 or above, share their last-show time.
    int timeIntervalGroup = 0;
    /// Seconds to wait for an ad that is not loaded yet.
    int maxWaitTime = 0;
};

using TDAdPlacementTable = Table<TDAdPlacement, &TDAdPlacement::id>;

}  // namespace Zeb
