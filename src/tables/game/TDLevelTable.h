#pragma once

#include "tables/Table.h"

namespace Zeb {

/// One player level.
struct TDLevel : TableRow<TDLevel> {
    static constexpr TableTraits TRAITS{"Level", "TDLevel"};
    static ColumnList Columns();

    int iD = 0;
    /// The cuts that complete the level.
    int numberofcuts = 0;
    /// The prize offered first on reaching it: 1 a fruit, anything else a weapon.
    int appearanceskin = 0;
};

class TDLevelTable : public Table<TDLevel, &TDLevel::iD> {
public:
    /// The row at that position, counted from 1, whatever its ID; null outside the table.
    static RowPtr GetTDLevel(int level);
};

}  // namespace Zeb
