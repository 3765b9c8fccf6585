#include "tables/reader/DataStreamReader.h"

#include <stdexcept>

#include "core/helpers/Helper.h"
#include "core/log/Log.h"

namespace Zeb {
namespace {

DataStreamReader::FieldType ParseFieldType(std::string_view name) {
    using enum DataStreamReader::FieldType;
    constexpr std::pair<std::string_view, DataStreamReader::FieldType> TYPES[] = {
        {"int", Int}, {"float", Float}, {"string", String}, {"bool", Bool}};
    for (const auto& [typeName, type] : TYPES) {
        if (typeName == name) {
            return type;
        }
    }
    return Unkown;
}

}  // namespace

DataStreamReader::DataStreamReader(TableBytes fileData) {
    if (!m_TxtReader.ParseData(fileData, 0, FIELDNAME_ROW)) {
        throw std::invalid_argument("The table file is missing");
    }
    const TxtReader::Record& names = m_TxtReader.GetColName();
    if (std::ssize(names) < m_TxtReader.GetCols()) {
        throw std::out_of_range("The table's third line does not name every column");
    }
    m_SchemeNames.assign(names.begin(), names.begin() + m_TxtReader.GetCols());
    for (const std::string& name : m_SchemeNames) {
        m_FieldTypes.push_back(ParseFieldType(m_TxtReader.ReadString(FILETYPE_ROW, name)));
    }
}

std::vector<int> DataStreamReader::GetFieldIndex(const FieldIndexMap& fieldSourceMap) const {
    std::vector<int> indexes;
    for (const std::string& name : m_SchemeNames) {
        const auto found = fieldSourceMap.find(name);
        indexes.push_back(found == fieldSourceMap.end() ? -1 : found->second);
    }
    return indexes;
}

void DataStreamReader::CheckFieldMatch(const FieldIndexMap& fieldSourceMap, std::string_view tableName) const {
    for (const std::string& name : m_SchemeNames) {
        if (!fieldSourceMap.contains(name)) {
            Log::w("Found a new Field :{0} In {1}", name, tableName);
        }
    }
    std::multimap<int, std::string_view> missingInFieldOrder;
    for (const auto& [name, index] : fieldSourceMap) {
        if (m_TxtReader.GetColIndex(name) < 0) {
            missingInFieldOrder.emplace(index, name);
        }
    }
    for (const auto& [index, name] : missingInFieldOrder) {
        Log::e("Field :{0}  removed In {1}", name, tableName);
    }
}

int DataStreamReader::MoreFieldOnRow() {
    if (m_CurCol < m_TxtReader.GetCols()) {
        return m_CurCol;
    }
    ++m_CurRow;
    m_CurCol = 0;
    return -1;
}

std::string DataStreamReader::ReadString() {
    return m_TxtReader.ReadString(m_CurRow, TakeColumn());
}

int DataStreamReader::ReadInt() {
    return m_TxtReader.ReadInt(m_CurRow, TakeColumn());
}

float DataStreamReader::ReadFloat() {
    return m_TxtReader.ReadFloat(m_CurRow, TakeColumn());
}

bool DataStreamReader::ReadBool() {
    return m_TxtReader.ReadBool(m_CurRow, TakeColumn());
}

Vec2 DataStreamReader::ReadVector2() {
    return Helper::String2Vector2(ReadString());
}

Vec3 DataStreamReader::ReadVector3() {
    return Helper::String2Vector3(ReadString());
}

}  // namespace Zeb
