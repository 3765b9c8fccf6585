#include "tables/game/TDUpgradeItemTable.h"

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

TDUpgradeItemTable::RowList TDUpgradeItemTable::GetDataListByGroup(int group) {
    return Where(&TDUpgradeItem::group, group);
}

}  // namespace Zeb
