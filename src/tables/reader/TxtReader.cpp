#include "tables/reader/TxtReader.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/helpers/Helper.h"
#include "core/helpers/TextUtil.h"

namespace Zeb {

bool TxtReader::ParseData(std::optional<std::string_view> fileData, int start_line, int colNameLine) {
    if (!fileData) {
        return false;
    }
    std::string_view rest = *fileData;
    for (int number = 0; rest.find('\n') != std::string_view::npos; ++number) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(line.size() + 1);
        if (number + 1 < start_line) {
            continue;
        }
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const std::vector<std::string_view> fields = TextUtil::Split(line, '\t');
        const Record& record = m_Lines.emplace_back(fields.begin(), fields.end());
        if (m_ColCount == 0) {
            m_ColCount = static_cast<int>(record.size());
        }
        if (number == colNameLine) {
            m_ColName = record;
        }
    }
    m_UnfinishedFields = rest.empty() ? 0 : static_cast<int>(std::ranges::count(rest, '\t')) + 1;
    return true;
}

const TxtReader::Record& TxtReader::GetARow(int row) const {
    if (row < 0 || row >= GetRows()) {
        throw std::out_of_range(fmt::format("The table has no record {}", row));
    }
    return m_Lines[static_cast<std::size_t>(row)];
}

const std::string& TxtReader::GetField(int row, int colomu) const {
    const Record& record = GetARow(row);
    if (colomu < 0 || colomu >= std::ssize(record)) {
        throw std::out_of_range(fmt::format("Line {} of the table has no field {}", row + 1, colomu + 1));
    }
    return record[static_cast<std::size_t>(colomu)];
}

int TxtReader::GetColIndex(std::string_view colName) const {
    const auto found = std::ranges::find(m_ColName, colName);
    return found == m_ColName.end() ? -1 : static_cast<int>(found - m_ColName.begin());
}

const std::string* TxtReader::GetData(int row, std::string_view colName) const {
    const int column = GetColIndex(colName);
    return row >= GetRows() || column < 0 ? nullptr : &GetField(row, column);
}

std::string TxtReader::ReadString(int row, std::string_view colName) const {
    const std::string* cell = GetData(row, colName);
    return cell ? *cell : std::string();
}

int TxtReader::ReadInt(int row, std::string_view colName) const {
    return Helper::String2Int(ReadString(row, colName));
}

std::int64_t TxtReader::ReadInt64(int row, std::string_view colName) const {
    return Helper::String2Int64(ReadString(row, colName));
}

float TxtReader::ReadFloat(int row, std::string_view colName) const {
    return Helper::String2Float(ReadString(row, colName));
}

bool TxtReader::ReadBool(int row, std::string_view colName) const {
    return Helper::String2Bool(ReadString(row, colName));
}

std::vector<int> TxtReader::ReadIntArray(int row, std::string_view colName, char split) const {
    std::vector<int> numbers;
    for (const std::string& piece : ReadStringArray(row, colName, split)) {
        numbers.push_back(Helper::String2Int(piece));
    }
    return numbers;
}

std::vector<std::int64_t> TxtReader::ReadInt64Array(int row, std::string_view colName, char split) const {
    std::vector<std::int64_t> numbers;
    for (const std::string& piece : ReadStringArray(row, colName, split)) {
        numbers.push_back(Helper::String2Int64(piece));
    }
    return numbers;
}

std::vector<std::string> TxtReader::ReadStringArray(int row, std::string_view colName, char split) const {
    const std::string cell = ReadString(row, colName);
    if (!Helper::IsConfigStringValid(cell)) {
        return {};
    }
    const std::vector<std::string_view> pieces = TextUtil::Split(cell, split);
    return {pieces.begin(), pieces.end()};
}

}  // namespace Zeb
