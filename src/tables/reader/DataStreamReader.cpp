#include "tables/reader/DataStreamReader.h"

#include <algorithm>
#include <stdexcept>

#include "core/helpers/Helper.h"
#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "core/text/Format.h"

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

std::string DataStreamReader::SizeFault(std::uintmax_t bytes) {
    if (bytes <= MAX_FILE_BYTES) return {};
    return Format("The table is {0} bytes long, more than the {1} that any table may be", bytes, MAX_FILE_BYTES);
}

void DataStreamReader::CheckSize(std::string_view text) {
    if (std::string fault = SizeFault(text.size()); !fault.empty()) {
        throw std::length_error(fault);
    }
    // Splitting first would cost the memory that this bound is there to save.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of("\t\n", start), text.size());
        if (end - start > MAX_CELL_BYTES) {
            const auto line = std::ranges::count(text.substr(0, start), '\n') + 1;
            throw std::length_error(
                Format("Line {0} of the table has a cell of {1} bytes, more than the {2} that any "
                       "cell may be",
                       line, end - start, MAX_CELL_BYTES));
        }
        start = end + 1;
    }
}

void DataStreamReader::CheckLastLine() const {
    // A row that stops short without its line feed is where the file was cut off: no longer a table to trust whole.
    const int fields = m_TxtReader.GetUnfinishedFields();
    if (fields > 0 && fields < m_TxtReader.GetCols()) {
        throw std::out_of_range(Format("Line {0} of the table is cut short after {1} of its {2} fields",
                                       m_TxtReader.GetRows() + 1, fields, m_TxtReader.GetCols()));
    }
}

std::string DataStreamReader::TextAfterLastLine() const {
    if (m_TxtReader.GetUnfinishedFields() == 0) return {};
    return Format("Line {0} of the table has no line feed at its end, where the file was cut off",
                  m_TxtReader.GetRows() + 1);
}

template <class Number>
void DataStreamReader::CheckNumber(const std::string& column) {
    if (!m_NotANumber.empty()) return;
    // Text, and an empty cell too, would read as 0 without a word.
    const std::string* cell = m_TxtReader.GetData(m_CurRow, column);
    if (cell && !TextUtil::TryParse<Number>(*cell)) {
        m_NotANumber = Format("Line {0} of the table holds no number under {1}", m_CurRow + 1, column);
    }
}

DataStreamReader::DataStreamReader(TableBytes fileData) {
    if (fileData) {
        CheckSize(*fileData);
    }
    if (!m_TxtReader.ParseData(fileData, 0, FIELDNAME_ROW)) {
        throw std::invalid_argument("The table file is missing");
    }
    CheckLastLine();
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
    const std::string& column = TakeColumn();
    CheckNumber<int>(column);
    return m_TxtReader.ReadInt(m_CurRow, column);
}

float DataStreamReader::ReadFloat() {
    const std::string& column = TakeColumn();
    CheckNumber<float>(column);
    return m_TxtReader.ReadFloat(m_CurRow, column);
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
