/*
 * Parses each constant's text into numbers when its row is read, and adds lookup by a small
 * integer to the lookup by key.
 */
#include "tables/game/TDConstTable.h"

#include "core/helpers/Helper.h"

namespace Zeb {

TDConst::ColumnList TDConst::Columns() {
    return {
        {"Id", &TDConst::id},
        {"Key", &TDConst::key},
        {"Value", &TDConst::value},
    };
}

void TDConst::Reset() {
    IntVal = Helper::String2Int(value);
    FloatVal = Helper::String2Float(value);
}

TDConstTable::RowPtr TDConstTable::GetData(int index) {
    if (index < 0 || index >= std::ssize(s_DataArray)) {
        ReportMissing(index);
        return nullptr;
    }
    return s_DataArray[static_cast<std::size_t>(index)];
}

void TDConstTable::Index(int value, std::string_view key) {
    if (value < 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(value);
    // Grows and never shrinks: value 5 on an empty array makes six slots, of which 0 to 4 stay
    // null.
    s_DataArray.resize(std::max(s_DataArray.size(), slot + 1));
    s_DataArray[slot] = Find(key);
}

}  // namespace Zeb
