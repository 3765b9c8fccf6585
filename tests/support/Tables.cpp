/*
 * Gives tests their tables: loads the start-up set, builds table text from short records and
 * stores such text as a file for later loads.
 */
#include "support/Tables.h"

#include <algorithm>
#include <stdexcept>

#include "engine/system/Files.h"
#include "resources/files/FilePath.h"
#include "tables/language/I18Mgr.h"
#include "tables/loading/TableHelper.h"
#include "tables/loading/TableMgr.h"
#include "tables/loading/TableModule.h"

namespace Zeb::Testing {

void LoadStartUpTables() {
    I18Mgr::S()->CheckLanguageEnvironment();
    TableModule::InitPreLoadTableMetaData();
    TableMgr::S()->ReloadAll();
}

std::string TableText(std::initializer_list<std::string_view> records) {
    std::string text;
    for (const std::string_view record : records) {
        text.append(record).push_back('\n');
    }
    // Every bar becomes a tab, so a field cannot itself hold a bar.
    std::ranges::replace(text, '|', '\t');
    return text;
}

std::string TableText(std::string_view columns, std::initializer_list<std::string_view> rows) {
    // Columns "id|name" and one row "1|a" give four lines: the names three times, then the row.
    return TableText({columns, columns, columns}) + TableText(rows);
}

void ReplaceTableFile(std::string_view name, std::string_view text) {
    if (!Files::WriteSafely(FilePath::persistentDataPath4Res() + TableHelper::GetTableFilePath(name), text)) {
        throw std::runtime_error("The table could not be stored");
    }
}

}  // namespace Zeb::Testing
