/*
 * Answers typed queries for remote settings: the row is looked up by key, its text is converted to
 * the type asked for, and the caller's default is used only when there is no row.
 */
#include "tables/service/TDRemoteConfigTable.h"

#include "core/helpers/Helper.h"

namespace Zeb {

TDRemoteConfig::ColumnList TDRemoteConfig::Columns() {
    return {
        {"Id", &TDRemoteConfig::id},
        {"Value", &TDRemoteConfig::value},
    };
}

int TDRemoteConfigTable::QueryInt(std::string_view type, int defaultValue) {
    const RowPtr row = GetData(type);
    return row ? Helper::String2Int(row->value) : defaultValue;
}

float TDRemoteConfigTable::QueryFloat(std::string_view type, float defaultValue) {
    const RowPtr row = GetData(type);
    return row ? Helper::String2Float(row->value) : defaultValue;
}

// An empty stored value is returned as it stands, since the test is for the row and not for its
// text.
std::string TDRemoteConfigTable::QueryString(std::string_view type, const std::string& defaultValue) {
    const RowPtr row = GetData(type);
    return row ? row->value : defaultValue;
}

// A value of "3#5#8" gives the list 3, 5, 8.
std::vector<int> TDRemoteConfigTable::QueryIntList(std::string_view type, const std::vector<int>& defaultValue) {
    const RowPtr row = GetData(type);
    return row ? Helper::String2ListInt(row->value, "#") : defaultValue;
}

std::vector<float> TDRemoteConfigTable::QueryFloatList(std::string_view type, const std::vector<float>& defaultValue) {
    const RowPtr row = GetData(type);
    return row ? Helper::String2ListFloat(row->value, "#") : defaultValue;
}

}  // namespace Zeb
