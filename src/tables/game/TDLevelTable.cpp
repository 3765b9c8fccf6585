/*
 * Binds the level columns to their fields and finds a level by its position.
 */
#include "tables/game/TDLevelTable.h"

namespace Zeb {

TDLevel::ColumnList TDLevel::Columns() {
    return {
        {"ID", &TDLevel::iD},
        {"Numberofcuts", &TDLevel::numberofcuts},
        {"Appearanceskin", &TDLevel::appearanceskin},
    };
}

TDLevelTable::RowPtr TDLevelTable::GetTDLevel(int level) {
    // Level 1 is element 0. The range test comes first, so 0 never becomes a huge unsigned index.
    return level < 1 || level > count() ? nullptr : dataList()[static_cast<std::size_t>(level - 1)];
}

}  // namespace Zeb
