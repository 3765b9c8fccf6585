#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"

namespace Zeb {

/// One rebirth level; a new player is at level 1.
struct TDReborn : TableRow<TDReborn> {
    static constexpr TableTraits TRAITS{"reborn", "TDReborn"};
    static ColumnList Columns();

    int iD = 0;
    int level = 0;
    /// Multiplies the cut price.
    int profitCount = 0;
    /// The gold price of the rebirth that leaves this level.
    std::string cost;
    /// Given on reaching this level.
    int extraDiamondCount = 0;

    std::string_view UnusableColumn() const;
};

class TDRebornTable : public Table<TDReborn, &TDReborn::iD> {
public:
    static RowPtr GetDataByRebornCount(int rebornCount);
};

}  // namespace Zeb
