#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tables/reader/DataStreamReader.h"

namespace Zeb {

/// How loudly a table reports a lookup of a key that it lacks.
enum class MissingKey { Silent, Warning, Error };

/// What a table is called, on disk and in the log.
struct TableTraits {
    std::string_view file;
    std::string_view rowClass;
    MissingKey missingKey = MissingKey::Warning;
    /// Stands for `rowClass` in the duplicate-key error.
    std::string_view duplicateClass = rowClass;
    /// A missing file gives an empty table instead of a failure.
    bool mayBeMissing = false;
    /// The row class reads its cells by position, so a file may name its columns as it likes.
    bool readsByPosition = false;
};

/// A column of a table file and the field it is read into. An optional text stays empty when the file has no such
/// column, which an empty cell does not.
template <class Row>
struct TableColumn {
    std::string_view name;
    std::variant<int Row::*, float Row::*, bool Row::*, std::string Row::*, std::optional<std::string> Row::*> field;
};

/// Base of a table's row: a plain struct with a `TRAITS` constant and a `Columns()` list.
/// A row class may hide `Reset`, to fill derived fields, and `ReadRow`, to read in another way. One whose table the
/// game cannot play without some rows declares `static bool IsComplete(const RowList&)`; one with text columns that
/// the game computes with declares `std::string_view UnusableColumn() const`, which names the first of them that holds
/// no number the game can use, or gives the empty text. Whole-number and decimal columns need neither: the reader
/// notes any cell of theirs that holds no number, in every table.
template <class Row>
struct TableRow {
    using ColumnList = std::vector<TableColumn<Row>>;

    static FieldIndexMap GetFieldHeadIndex() {
        FieldIndexMap indexes;
        for (const TableColumn<Row>& column : Row::Columns()) {
            indexes.emplace(column.name, static_cast<int>(indexes.size()));
        }
        return indexes;
    }

    /// Reads the reader's current row. `filedIndex` gives each of the file's columns its field, or -1.
    void ReadRow(DataStreamReader& dataR, std::span<const int> filedIndex) {
        static const ColumnList COLUMNS = Row::Columns();
        for (int column = dataR.MoreFieldOnRow(); column != -1; column = dataR.MoreFieldOnRow()) {
            const int index = filedIndex[static_cast<std::size_t>(column)];
            if (index < 0) {
                dataR.SkipField();
                continue;
            }
            std::visit([&](auto field) { ReadCell(dataR, static_cast<Row&>(*this).*field); },
                       COLUMNS[static_cast<std::size_t>(index)].field);
        }
    }

    void Reset() {}

private:
    static void ReadCell(DataStreamReader& reader, int& field) { field = reader.ReadInt(); }
    static void ReadCell(DataStreamReader& reader, float& field) { field = reader.ReadFloat(); }
    static void ReadCell(DataStreamReader& reader, bool& field) { field = reader.ReadBool(); }
    static void ReadCell(DataStreamReader& reader, std::string& field) { field = reader.ReadString(); }
    static void ReadCell(DataStreamReader& reader, std::optional<std::string>& field) { field = reader.ReadString(); }
};

/// Whether each of the values is held in that field by some row.
template <class Row, class Field, class Values>
bool EachHasARow(const std::vector<std::shared_ptr<const Row>>& rows, Field Row::*field, const Values& values) {
    return std::ranges::all_of(values, [&](const auto& value) {
        return std::ranges::any_of(rows, [&](const auto& row) { return (*row).*field == value; });
    });
}

}  // namespace Zeb
