#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/reader/DataStreamReader.h"

namespace Zeb {

/// The column types of a table, for tools that inspect one.
struct TDUniversallySchemeHeader {
    FieldIndexMap fieldTypeIndex;
    std::vector<DataStreamReader::FieldType> fieldTypes;
    std::string tableName;

    /// 0 for a name that is no column.
    int GetFieldTypeIndex(std::string_view fieldName) const;
};

}  // namespace Zeb
