#pragma once

#include <string>

#include "tables/Table.h"

namespace Zeb {

/// One level of one of the five upgrades.
struct TDUpgradeItem : TableRow<TDUpgradeItem> {
    static constexpr TableTraits TRAITS{"upgrade_item", "TDUpgradeItem"};
    static ColumnList Columns();

    int iD = 0;
    int level = 0;
    /// The effect at this level; its unit depends on the upgrade.
    std::string value;
    /// The gold price of the next level.
    std::string cost;
    /// The further levels offered for a video when a purchase reaches this one.
    int continuousUpgrading = 0;
    /// An UpgradeType.
    int group = 0;

    /// One group for each kind of upgrade.
    static constexpr int GROUP_COUNT = 5;

    /// Every upgrade has its first level at least.
    static bool IsComplete(const std::vector<std::shared_ptr<const TDUpgradeItem>>& rows);
};

class TDUpgradeItemTable : public Table<TDUpgradeItem, &TDUpgradeItem::iD> {
public:
    /// The levels of one upgrade, first to last.
    static RowList GetDataListByGroup(int group);
};

}  // namespace Zeb
