#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Format.h"
#include "tables/Table.h"

namespace Zeb {

/// One text in the current language.
struct TDLanguage : TableRow<TDLanguage> {
    static constexpr TableTraits TRAITS{
        .file = "language", .rowClass = "TDLanguage", .mayBeMissing = true, .readsByPosition = true};
    static ColumnList Columns();

    std::string id;
    std::string value;

    /// Whether the texts of the home screen's upgrade buttons are there: a file without them, such as a page of
    /// random bytes, would leave the player reading keys where texts and pictures belong.
    static bool IsComplete(const std::vector<std::shared_ptr<const TDLanguage>>& rows);

    /// Reads by position, so that translators may name the columns as they like and add notes after the second.
    void ReadRow(DataStreamReader& dataR, std::span<const int> filedIndex);
};

/// The texts that the player reads, by key.
class TDLanguageTable : public Table<TDLanguage, &TDLanguage::id> {
public:
    /// The file of the current language if there is one, else the default file.
    static TDTableMetaData GetLanguageMetaData();

    /// A missing key is reported and stands in for its text. An empty key, "-1" or "null" gives the empty text.
    static std::string Get(std::string_view key);
    static bool TryGet(std::string_view key, std::string& value);

    template <class... Args>
    static std::string GetFormat(std::string_view key, const Args&... arguments) {
        return Format(Get(key), arguments...);
    }

    static std::string FormatTableName(std::string_view rawName, std::string_view key);
    static void DumppAllKey();

private:
    using Table::GetData;
};

}  // namespace Zeb
