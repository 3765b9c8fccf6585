#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/Table.h"

namespace Zeb {

/// A kind's number is also its group in the upgrade table and its place in the shop.
ZEB_ENUM(UpgradeType, CutPrice, CriticalChance, CriticalRate, OfflineTime, AutoCutSpeed);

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

    /// Nothing for a group that is no kind of upgrade, whose rows the game never reads.
    std::optional<UpgradeType> kind() const;

    /// Whether the game can compute with the text as an effect of that kind: gold for the cut price, whole minutes for
    /// the offline time, and for the others a share or a speed; none of them negative.
    static bool IsUsableValue(UpgradeType kind, std::string_view value);

    /// Every kind of upgrade has its first level at least.
    static bool IsComplete(const std::vector<std::shared_ptr<const TDUpgradeItem>>& rows);
    std::string_view UnusableColumn() const;
};

class TDUpgradeItemTable : public Table<TDUpgradeItem, &TDUpgradeItem::iD> {
public:
    /// The levels of one upgrade, first to last.
    static RowList GetDataListByGroup(int group);
};

}  // namespace Zeb
