/*
 * Holds the tuning values and lets code read them by enumeration value instead of by text key.
 * InitArrays hands each enumeration value and its name to Index, so it has to run before the Query
 * templates can find anything. Those ask GetData for the row and fall back on the caller's default
 * when it gives none.
 */
#pragma once

#include <string>

#include "engine/system/Names.h"
#include "tables/Table.h"

namespace Zeb {

ZEB_ENUM(ConstType, MAX);

/// A named tuning value.
struct TDConst : TableRow<TDConst> {
    static constexpr TableTraits TRAITS{"const", "TDConst", MissingKey::Error};
    static ColumnList Columns();

    int id = 0;
    std::string key;
    std::string value;
    int IntVal = 0;
    float FloatVal = 0;

    void Reset();
    const std::string& StringVal() const { return value; }
    static DataStreamReader::FieldType GetFieldTypeInNew(std::string_view) {
        return DataStreamReader::FieldType::Unkown;
    }
};

class TDConstTable : public Table<TDConst, &TDConst::key> {
public:
    static int Count() { return count(); }

    /// Indexes the rows by the values of an enumeration whose names are their keys. A later parse leaves the index be.
    template <class Enum>
    static void InitArrays() {
        // The index is one static list for the whole class, so a call for a second enumeration
        // drops the entries of the first.
        s_DataArray.clear();
        for (const Enum value : EnumValues<Enum>()) {
            Index(static_cast<int>(value), EnumName(value));
        }
    }

    static RowPtr GetData(int index);

    template <class Enum>
    static int QueryInt(Enum type, int defaultValue) {
        // Only the number is passed on: values of two enumerations that share a number ask for the
        // same row.
        const RowPtr row = GetData(static_cast<int>(type));
        return row ? row->IntVal : defaultValue;
    }

    template <class Enum>
    static float QueryFloat(Enum type, float defaultValue) {
        const RowPtr row = GetData(static_cast<int>(type));
        return row ? row->FloatVal : defaultValue;
    }

    template <class Enum>
    static std::string QueryString(Enum type, const std::string& defaultValue) {
        const RowPtr row = GetData(static_cast<int>(type));
        return row ? row->StringVal() : defaultValue;
    }

private:
    static void Index(int value, std::string_view key);

    static inline RowList s_DataArray;
};

}  // namespace Zeb
