/*
 * Holds the rows in assets/config to what the game computes from them or looks up in them. The
 * fixture loads the start-up tables before its tests and afterwards requires that no warning was
 * logged. One test goes round the fixture and reads the raw bytes of the files, and another parses
 * the preloaded tables again through their metadata to see the verdict on each. Loaded rows belong
 * to the table classes, not to the fixture, so the test that switches the language has to load
 * again before it reads texts.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/numbers/BigInteger.h"
#include "resources/files/FileMgr.h"
#include "support/Tables.h"
#include "support/Testing.h"
#include "tables/game/TDLevelTable.h"
#include "tables/game/TDRebornTable.h"
#include "tables/game/TDUpgradeItemTable.h"
#include "tables/game/TDWeaponFuritTable.h"
#include "tables/language/I18Mgr.h"
#include "tables/language/TDLanguageTable.h"
#include "tables/loading/TableHelper.h"
#include "tables/loading/TableMgr.h"
#include "tables/service/TDAdConfigTable.h"
#include "tables/service/TDAdPlacementTable.h"

namespace Zeb {
namespace {

using namespace Testing;

/// What the game takes for granted about the rows in assets/config.
class ShippedTables : public testing::Test {
protected:
    void SetUp() override { LoadStartUpTables(); }
    // Runs after the body, so a warning from a lookup there fails the test just as one from
    // loading does.
    void TearDown() override { EXPECT_THAT(m_Log.lines(Severity::Warning), testing::IsEmpty()); }

    // Built with the fixture, before SetUp, so that it hears the loading too.
    LogCapture m_Log;
};

// Copies the keys, so that the English set outlasts the reload that replaces the rows.
std::set<std::string> LanguageKeys() {
    std::set<std::string> keys;
    for (const auto& row : TDLanguageTable::dataList()) {
        keys.insert(row->id);
    }
    return keys;
}

TEST_F(ShippedTables, LevelsCountFromOneAndGetDearer) {
    // A failed ASSERT leaves this lambda alone, not the test, so the remaining tables are still
    // checked.
    const auto expectRising = [](const auto& rows) {
        ASSERT_GT(rows.size(), 1U);
        // The first cost is held against a default BigInteger, so it has to exceed that as well.
        BigInteger previous;
        for (int level = 1; const auto& row : rows) {
            EXPECT_EQ(row->level, level++);
            EXPECT_TRUE(BigInteger(row->cost) > previous) << "row " << row->iD;
            previous = BigInteger(row->cost);
        }
    };
    // The enumerator's number is the group, so a new UpgradeType without at least two rows fails
    // here.
    for (const UpgradeType kind : EnumValues<UpgradeType>()) {
        expectRising(TDUpgradeItemTable::GetDataListByGroup(static_cast<int>(kind)));
    }
    expectRising(TDRebornTable::dataList());
    EXPECT_GT(TDLevelTable::GetTDLevel(1)->numberofcuts, 0);
}

TEST_F(ShippedTables, ShopItemsAreNumberedNamedAndObtainable) {
    for (const auto& items : {TDWeaponFuritTable::GetWeaponDataList(), TDWeaponFuritTable::GetFruitDataList()}) {
        ASSERT_FALSE(items.empty());
        for (int index = 0; const auto& item : items) {
            EXPECT_EQ(item->index, index++);
            // Get answers an unknown key with the key itself, so a missing text shows up as a
            // difference from uiName.
            EXPECT_EQ(TDLanguageTable::Get(item->getUiName), item->uiName);
            EXPECT_TRUE(item->needGold || item->aDCost > 0) << item->prefabName;
        }
    }
    // Indexes start at 0 and IDs at 1: the weapon of index 0 must have ID 1.
    for (const auto& weapon : TDWeaponFuritTable::GetWeaponDataList()) {
        EXPECT_EQ(weapon->iD, weapon->index + 1);
    }
    EXPECT_EQ(TDWeaponFuritTable::GetPropDataList().size(), 3U);
}

TEST(ShippedTableFiles, EachBeginsWithIDAsADownloadedCopyMust) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("assets/config"))) {
        std::ifstream file(entry.path(), std::ios::binary);
        // A file shorter than two bytes leaves zero bytes here and fails, as does one that starts
        // with a byte order mark.
        std::string start(2, '\0');
        file.read(start.data(), 2);
        EXPECT_EQ(start, "ID") << entry.path().filename();
        ++files;
    }
    // Without this, an empty folder would pass, the loop having nothing to check.
    EXPECT_GE(files, 13);
}

TEST_F(ShippedTables, EachParsesWholeWithNumbersWhereTheGameComputes) {
    ASSERT_GE(TableConfig::preLoadTableArray.size(), 13U);
    for (const TDTableMetaData& table : TableConfig::preLoadTableArray) {
        const auto file = FileMgr::S()->ReadSyncInternal(TableHelper::GetTableFilePath(table.tableName));
        ASSERT_TRUE(file) << table.tableName;
        const ParsedTable parsed = table.onParse(AsText(*file));
        EXPECT_FALSE(parsed.failure) << table.tableName;
        EXPECT_EQ(parsed.unusable, "") << table.tableName;
        EXPECT_TRUE(parsed.isComplete) << table.tableName;
    }
}

TEST_F(ShippedTables, EveryPlacementTheGameShowsHasUnits) {
    for (const char* id : {"BounsReward", "MainInter", "MainBanner"}) {
        const auto placement = TDAdPlacementTable::GetData(id);
        ASSERT_TRUE(placement) << id;
        EXPECT_FALSE(TDAdConfigTable::GetAdDataByInterface(placement->adInterface0).empty()) << id;
    }
}

TEST_F(ShippedTables, ChineseHasEveryEnglishText) {
    const std::set<std::string> english = LanguageKeys();
    const std::string englishText = TDLanguageTable::Get("Press Again to Quit");

    I18Mgr::S()->SwitchLanguage(SystemLanguage::ChineseSimplified);
    LoadStartUpTables();

    // Proves that the Chinese texts were loaded. Otherwise the next line could compare the English
    // keys with themselves and pass.
    EXPECT_NE(TDLanguageTable::Get("Press Again to Quit"), englishText);
    EXPECT_THAT(LanguageKeys(), testing::ContainerEq(english));
}

}  // namespace
}  // namespace Zeb
