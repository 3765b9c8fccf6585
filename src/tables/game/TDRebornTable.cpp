/*
 * Binds the rebirth columns to their fields, checks that a row's price can be read, and finds the
 * row of a rebirth level.
 */
#include "tables/game/TDRebornTable.h"

#include "core/numbers/Amount.h"

namespace Zeb {

std::string_view TDReborn::UnusableColumn() const {
    return ParseAmount(cost) ? "" : "Cost";
}

TDReborn::ColumnList TDReborn::Columns() {
    return {
        {"ID", &TDReborn::iD},
        {"Level", &TDReborn::level},
        {"ProfitCount", &TDReborn::profitCount},
        {"Cost", &TDReborn::cost},
        {"ExtraDiamondCount", &TDReborn::extraDiamondCount},
    };
}

TDRebornTable::RowPtr TDRebornTable::GetDataByRebornCount(int rebornCount) {
    // Matches the Level column, not the ID; if several rows share a level, the first one found
    // wins.
    const RowList rows = Where(&TDReborn::level, rebornCount);
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace Zeb
