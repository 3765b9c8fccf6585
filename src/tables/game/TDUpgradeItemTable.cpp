#include "tables/game/TDUpgradeItemTable.h"

#include <ranges>

namespace Zeb {

TDUpgradeItem::ColumnList TDUpgradeItem::Columns() {
    return {
        {"ID", &TDUpgradeItem::iD},
        {"Level", &TDUpgradeItem::level},
        {"Value", &TDUpgradeItem::value},
        {"Cost", &TDUpgradeItem::cost},
        {"ContinuousUpgrading", &TDUpgradeItem::continuousUpgrading},
        {"Group", &TDUpgradeItem::group},
    };
}

bool TDUpgradeItem::IsComplete(const std::vector<std::shared_ptr<const TDUpgradeItem>>& rows) {
    return EachHasARow(rows, &TDUpgradeItem::group, std::views::iota(0, GROUP_COUNT));
}

TDUpgradeItemTable::RowList TDUpgradeItemTable::GetDataListByGroup(int group) {
    return Where(&TDUpgradeItem::group, group);
}

}  // namespace Zeb
