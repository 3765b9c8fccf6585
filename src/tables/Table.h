#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/log/Log.h"
#include "core/text/Format.h"
#include "tables/TDTableMetaData.h"
#include "tables/TableRow.h"

namespace Zeb {

/// The rows of one table file, in file order and by key; read on the main thread only.
/// Rows are shared, so one that a caller holds outlives a reload of its table.
template <class Row, auto KeyField>
class Table {
    using Key = std::remove_cvref_t<decltype(std::declval<Row>().*KeyField)>;

public:
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
    using RowPtr = std::shared_ptr<const Row>;
    using RowList = std::vector<RowPtr>;

    static TDTableMetaData metaData() { return {&ParseAside, std::string(Row::TRAITS.file)}; }
    static int count() { return static_cast<int>(dataList().size()); }
    static const RowList& dataList() { return s_Contents.m_DataList; }

    static RowPtr GetData(KeyView key) {
        RowPtr row = Find(key);
        if (!row) {
            ReportMissing(key);
        }
        return row;
    }

    /// Replaces the rows at once, and throws if the file is broken.
    static void Parse(TableBytes fileData) {
        const ParsedTable parsed = ParseAside(fileData);
        parsed.install();
        if (parsed.failure) {
            std::rethrow_exception(parsed.failure);
        }
    }

    static void Reload(TableBytes fileData) { Parse(fileData); }

    /// Adds a row, unless its key is taken.
    static void OnAddRow(RowPtr row) { s_Contents.Add(std::move(row)); }
    /// A place for work on a row once it is in its table. No table has any yet.
    static void CompleteRowAdd(const RowPtr& /*row*/) {}

    /// Parses without touching the table. Of a broken file, the rows before the fault are installed only into an
    /// empty table: they are better than nothing, but not better than the rows in use.
    static ParsedTable ParseAside(TableBytes fileData) {
        const auto fresh = std::make_shared<Contents>();
        ParsedTable parsed;
        try {
            fresh->Read(fileData, parsed);
        } catch (const std::exception&) {
            parsed.failure = std::current_exception();
        }
        parsed.rows = static_cast<int>(fresh->m_DataList.size());
        if constexpr (requires(const Row& row) { row.UnusableColumn(); }) {
            if (parsed.unusable.empty()) parsed.unusable = Unusable(fresh->m_DataList);
        }
        if constexpr (requires { Row::IsComplete(fresh->m_DataList); }) {
            parsed.isComplete = Row::IsComplete(fresh->m_DataList);
        }
        parsed.install = [fresh, whole = !parsed.failure] {
            if (whole || count() == 0) {
                s_Contents = std::move(*fresh);
            }
        };
        return parsed;
    }

protected:
    static RowPtr Find(KeyView key) {
        const auto found = s_Contents.m_DataCache.find(key);
        return found == s_Contents.m_DataCache.end() ? nullptr : found->second;
    }

    /// The rows whose field has that value, in file order.
    template <class Field, class Value>
    static RowList Where(Field Row::*field, const Value& value) {
        RowList rows;
        std::ranges::copy_if(dataList(), std::back_inserter(rows),
                             [&](const RowPtr& row) { return (*row).*field == value; });
        return rows;
    }

    static void ReportMissing(const auto& key) {
        constexpr std::string_view MESSAGE = "Can't find key {0} in {1}";
        if constexpr (Row::TRAITS.missingKey == MissingKey::Warning) {
            Log::w(MESSAGE, key, Row::TRAITS.rowClass);
        } else if constexpr (Row::TRAITS.missingKey == MissingKey::Error) {
            Log::e(MESSAGE, key, Row::TRAITS.rowClass);
        }
    }

private:
    static std::string Unusable(const RowList& rows) {
        for (const RowPtr& row : rows) {
            if (const std::string_view column = row->UnusableColumn(); !column.empty()) {
                return Format("the {0} of its row {1} is no number that the game can use", column, (*row).*KeyField);
            }
        }
        return {};
    }

    static std::string_view KeyColumn() {
        for (const auto& column : Row::Columns()) {
            const auto* field = std::get_if<decltype(KeyField)>(&column.field);
            if (field && *field == KeyField) return column.name;
        }
        return {};
    }

    struct Contents {
        std::map<Key, RowPtr, std::less<>> m_DataCache;
        RowList m_DataList;

        /// Notes in `parsed` what the reader doubts; throws what it refuses.
        void Read(TableBytes fileData, ParsedTable& parsed) {
            if (!fileData && Row::TRAITS.mayBeMissing) {
                return;
            }
            DataStreamReader reader(fileData);
            parsed.cut = reader.TextAfterLastLine();
            // Without its key column every row would have one key, and all but the first be refused as duplicates.
            if (reader.GetRowCount() > 0 && !Row::TRAITS.readsByPosition &&
                std::ranges::count(reader.GetSchemeName(), KeyColumn()) == 0) {
                throw std::invalid_argument(Format("The table's third line does not name its key, {0}", KeyColumn()));
            }
            const std::vector<int> fieldIndex = reader.GetFieldIndex(Row::GetFieldHeadIndex());
            for (int left = reader.GetRowCount(); left > 0; --left) {
                const auto row = std::make_shared<Row>();
                row->ReadRow(reader, fieldIndex);
                Add(row);
                row->Reset();
            }
            // Every whole-number and decimal column at once, whichever row class reads it.
            parsed.unusable = reader.notANumber();
            Log::i("Parse Success {0}", Row::TRAITS.rowClass);
        }

        void Add(RowPtr row) {
            const Key& key = (*row).*KeyField;
            if (m_DataCache.try_emplace(key, row).second) {
                m_DataList.push_back(std::move(row));
            } else {
                Log::e("Invaild,  {0}Table Id already exists {1}", Row::TRAITS.duplicateClass, key);
            }
        }
    };

    static inline Contents s_Contents;
};

}  // namespace Zeb
