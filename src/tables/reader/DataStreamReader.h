#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/system/Math.h"
#include "tables/reader/TxtReader.h"

namespace Zeb {

/// The bytes of a table file, or nothing when the file was not found.
using TableBytes = std::optional<std::string_view>;

/// For each column name that a row class knows, the index of its field.
using FieldIndexMap = std::map<std::string, int, std::less<>>;

/// A cursor over the cells of a table's data rows, which follow three header records: descriptions, types and names.
class DataStreamReader {
public:
    enum class FieldType { Unkown, Int, Float, String, Vector2, Vector3, Bool };

    static constexpr int FILETYPE_ROW = 1;
    static constexpr int FIELDNAME_ROW = 2;
    static constexpr int SCHEME_ROW_LEN = 3;

    /// About a hundred times the largest table and the longest cell that the game ships, and far below what would hold
    /// it up: a file beyond either is no table of its own.
    static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{2} << 20U;
    static constexpr std::size_t MAX_CELL_BYTES = std::size_t{32} << 10U;

    /// Why a file of that size cannot be a table; empty when it may be one.
    static std::string SizeFault(std::uintmax_t bytes);

    /// Throws when there is no file, when it is larger than a table may be or holds a longer cell, when its header
    /// does not name every column, or when its last line is cut short.
    explicit DataStreamReader(TableBytes fileData);

    // The two doubts below leave the rows readable, as a table read from the package reads them, but a replacement
    // that raises either is not the table it claims to be.

    /// Where the text goes on after its last line feed, as a file cut off does: that text is no record, so a row that
    /// it holds is lost. Empty when the text ends with a line feed.
    std::string TextAfterLastLine() const;
    /// The first cell read so far as a whole number or a decimal that holds neither, and so reads as 0; empty when
    /// there is none.
    const std::string& notANumber() const { return m_NotANumber; }

    /// Negative for a file without records.
    int GetRowCount() const { return m_TxtReader.GetRows() - SCHEME_ROW_LEN; }
    /// For each column the index of its field, or -1 when the row class has none of that name.
    std::vector<int> GetFieldIndex(const FieldIndexMap& fieldSourceMap) const;
    /// Logs the columns that only the file has, and those that only the row class has.
    void CheckFieldMatch(const FieldIndexMap& fieldSourceMap, std::string_view tableName) const;

    /// The current column. At the end of a row it gives -1 and moves to the next row.
    int MoreFieldOnRow();
    void SkipField() { ++m_CurCol; }
    void SkipSchemeName() { m_CurRow += SCHEME_ROW_LEN; }

    std::string ReadString();
    int ReadInt();
    float ReadFloat();
    bool ReadBool();
    Vec2 ReadVector2();
    Vec3 ReadVector3();

    const std::vector<std::string>& GetSchemeName() const { return m_SchemeNames; }
    const std::vector<FieldType>& fieldTypes() const { return m_FieldTypes; }
    FieldType NextFiledType() const { return m_FieldTypes.at(static_cast<std::size_t>(m_CurCol)); }

private:
    static void CheckSize(std::string_view text);
    void CheckLastLine() const;
    template <class Number>
    void CheckNumber(const std::string& column);

    const std::string& TakeColumn() { return m_SchemeNames.at(static_cast<std::size_t>(m_CurCol++)); }

    TxtReader m_TxtReader;
    std::vector<std::string> m_SchemeNames;
    std::vector<FieldType> m_FieldTypes;
    std::string m_NotANumber;
    int m_CurRow = SCHEME_ROW_LEN;
    int m_CurCol = 0;
};

}  // namespace Zeb
