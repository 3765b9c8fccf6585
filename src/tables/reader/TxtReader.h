#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zeb {

/// Splits tab-separated text into records and finds a cell by record number and column name.
/// A cell of a missing record or column reads as empty, 0 or false; one that its record is too short for throws.
class TxtReader {
public:
    using Record = std::vector<std::string>;

    /// Keeps the records from line `start_line` on, counted from 1. Record `colNameLine`, counted from 0 over the whole
    /// text, names the columns. Text after the last line feed is no record.
    bool ParseData(std::optional<std::string_view> fileData, int start_line, int colNameLine);
    /// The fields of the text after the last line feed, which is no record: 0 when the text ends with a line feed.
    int GetUnfinishedFields() const { return m_UnfinishedFields; }

    const Record& GetColName() const { return m_ColName; }
    int GetCols() const { return m_ColCount; }
    int GetRows() const { return static_cast<int>(m_Lines.size()); }
    const Record& GetARow(int row) const;
    const std::string& GetField(int row, int colomu) const;
    /// The first column of that name, or -1.
    int GetColIndex(std::string_view colName) const;
    const std::string* GetData(int row, std::string_view colName) const;

    std::string ReadString(int row, std::string_view colName) const;
    int ReadInt(int row, std::string_view colName) const;
    std::int64_t ReadInt64(int row, std::string_view colName) const;
    float ReadFloat(int row, std::string_view colName) const;
    bool ReadBool(int row, std::string_view colName) const;
    std::vector<int> ReadIntArray(int row, std::string_view colName, char split) const;
    std::vector<std::int64_t> ReadInt64Array(int row, std::string_view colName, char split) const;
    std::vector<std::string> ReadStringArray(int row, std::string_view colName, char split) const;

private:
    int m_ColCount = 0;
    int m_UnfinishedFields = 0;
    Record m_ColName;
    std::vector<Record> m_Lines;
};

}  // namespace Zeb
