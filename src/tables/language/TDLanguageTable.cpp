/*
 * Loads and serves the player's texts by key. GetLanguageMetaData chooses the file by the prefix
 * from I18Mgr, ReadRow fills each row by column position, and IsComplete tells whether the set has
 * the texts the upgrades need. Afterwards Get and TryGet look texts up; they differ in what a
 * missing key yields, the key itself or an empty text with false.
 */
#include "tables/language/TDLanguageTable.h"

#include <algorithm>
#include <array>

#include "core/helpers/Helper.h"
#include "resources/files/FileMgr.h"
#include "tables/game/TDUpgradeItemTable.h"
#include "tables/language/I18Mgr.h"
#include "tables/loading/TableHelper.h"

namespace Zeb {
namespace {

std::string WithLineBreaks(std::string text) {
    constexpr std::string_view ESCAPE = "\\n";
    // A backslash followed by the letter n, two characters in the file, becomes one real line
    // break. The search goes on from the replaced place, so earlier text is not scanned again.
    for (std::size_t at = text.find(ESCAPE); at != std::string::npos; at = text.find(ESCAPE, at)) {
        text.replace(at, ESCAPE.size(), 1, '\n');
    }
    return text;
}

}  // namespace

TDLanguage::ColumnList TDLanguage::Columns() {
    return {{"Id", &TDLanguage::id}, {"Value", &TDLanguage::value}};
}

void TDLanguage::ReadRow(DataStreamReader& dataR, std::span<const int> /*filedIndex*/) {
    // The column number decides the field, which is why the index list goes unused; -1 ends the
    // row.
    for (int column = dataR.MoreFieldOnRow(); column != -1; column = dataR.MoreFieldOnRow()) {
        if (column == 0) {
            id = dataR.ReadString();
        } else if (column == 1) {
            value = WithLineBreaks(dataR.ReadString());
        } else {
            dataR.SkipField();
        }
    }
}

bool TDLanguage::IsComplete(const std::vector<std::shared_ptr<const TDLanguage>>& rows) {
    // Five upgrade types with three parts each make 15 keys. A row with an empty value does not
    // count, so one blank text makes the whole set incomplete.
    return std::ranges::all_of(EnumValues<UpgradeType>(), [&](UpgradeType type) {
        return std::ranges::all_of(std::array{"Title", "Des", "UI"}, [&](std::string_view part) {
            const std::string key = Format("{0}{1}", type, part);
            return std::ranges::any_of(rows, [&](const auto& row) { return row->id == key && !row->value.empty(); });
        });
    });
}

TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    TDTableMetaData data = metaData();
    std::string translated = FormatTableName(data.tableName, I18Mgr::S()->langugePrefix());
    // For a table named "language" and the prefix "en" this looks for "config/language_en.txt".
    // The name changes only if that file exists; otherwise the default one stays.
    if (FileMgr::S()->FileExists(TableHelper::GetTableFilePath(translated))) {
        data.tableName = std::move(translated);
    }
    return data;
}

std::string TDLanguageTable::Get(std::string_view key) {
    // Returns before the lookup, so a key that stands for no text is not treated as missing.
    if (!Helper::IsConfigStringValid(key)) {
        return {};
    }
    const RowPtr row = GetData(key);
    return row ? row->value : std::string(key);
}

bool TDLanguageTable::TryGet(std::string_view key, std::string& value) {
    const RowPtr row = Find(key);
    // The caller's text is overwritten on failure too, so a default placed in it beforehand is
    // lost.
    value = row ? row->value : std::string();
    return row != nullptr;
}

std::string TDLanguageTable::FormatTableName(std::string_view rawName, std::string_view key) {
    return Format("{0}_{1}", rawName, key);
}

void TDLanguageTable::DumppAllKey() {
    // Logs the keys from the last row to the first.
    std::for_each(dataList().rbegin(), dataList().rend(), [](const RowPtr& row) { Log::i(row->id); });
}

}  // namespace Zeb
