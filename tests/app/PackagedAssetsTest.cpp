/*
 * Loads the assets in the package and checks that its tables agree with them. Built-in assets and
 * bundles both go through ExpectAllToLoad, while the last test follows the names in the fruit and
 * language tables to templates and sprites. Most checks only note a failure and go on, so one run
 * can list many bad names; the asserts stop a test where its later steps would have nothing to
 * work on.
 */
#include <ranges>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/crypto/EncryptUtil.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "resources/ProjectPathConfig.h"
#include "resources/bundles/AssetDataTable.h"
#include "resources/files/FileMgr.h"
#include "resources/loading/ResLoader.h"
#include "resources/loading/ResMgr.h"
#include "resources/sprites/SpritesData.h"
#include "support/Tables.h"
#include "support/Testing.h"
#include "tables/game/TDWeaponFuritTable.h"
#include "tables/loading/TableHelper.h"

namespace Zeb::Testing {
namespace {

void ExpectAllToLoad(AssetStore& store, const std::vector<std::string>& names) {
    // Held, so that what they share is decoded once.
    std::vector<AssetRef<Asset>> loaded;
    for (const std::string& name : names) {
        // A new capture for each name, so that a warning counts against the asset being loaded.
        const LogCapture log;
        EXPECT_TRUE(loaded.emplace_back(store.LoadAsset(name))) << name;
        EXPECT_THAT(log.lines(Severity::Warning), testing::IsEmpty());
    }
}

TEST(PackagedAssets, EveryBuiltInAssetLoads) {
    // With an empty list the loop would check nothing and still pass.
    ASSERT_FALSE(Assets::BuiltInNames().empty());
    ExpectAllToLoad(Assets::BuiltIn(), Assets::BuiltInNames());
}

TEST(PackagedAssets, EveryBundleIsAsItsTableSaysAndItsAssetsLoad) {
    std::vector<std::string> tables;
    FileMgr::S()->GetFileInInner(ProjectPathConfig::abConfigfileName(), tables);
    // Exactly one table is expected, and this also guards the index below.
    ASSERT_EQ(tables.size(), 1);
    AssetDataTable table;
    table.LoadPackageFromFile(tables[0]);
    ASSERT_FALSE(table.GetAllABUnit().empty());

    const auto open = [](const std::string& name) {
        return Bundle::LoadFromFile(ProjectPathConfig::AssetBundleName2Url(name));
    };
    for (const ABUnit& unit : table.GetAllABUnit()) {
        // The size and hash are those of the file's bytes as stored, before it is opened as a
        // bundle. A missing file makes value() throw.
        const Bytes file = FileMgr::S()->ReadSync(ProjectPathConfig::abRelativePath() + unit.abName).value();
        EXPECT_EQ(unit.fileSize, std::ssize(file));
        EXPECT_EQ(unit.md5, EncryptUtil::Md532(AsText(file)));

        // Opened before the bundle and held until all its assets have loaded.
        std::vector<AssetRef<Bundle>> dependencies;
        for (const std::string& name : unit.abDepends) {
            dependencies.push_back(open(name));
        }
        const AssetRef<Bundle> bundle = open(unit.abName);
        ASSERT_TRUE(bundle) << unit.abName;
        for (const std::string& name : bundle->assetNames()) {
            // The table finds a unit by asset name as well as by bundle name; both have to lead to
            // the same one.
            EXPECT_EQ(table.GetABUnit(name), table.GetABUnit(unit.abName)) << name;
        }
        ExpectAllToLoad(*bundle, bundle->assetNames());
    }
}

/// The bare names of the sprites that panels find by name: those of every sprite list in the package.
std::set<std::string, std::less<>> SpritesFoundByName() {
    // A set, so a name that occurs in several lists is kept once; std::less<> allows lookups by
    // string view.
    std::set<std::string, std::less<>> names;
    for (const std::string& name : Assets::BuiltInNames()) {
        if (!name.ends_with("SpritesData")) continue;
        const auto list = Assets::Load<SpritesData>(name);
        for (const AssetRef<Sprite>& sprite : list->spritesList()) {
            // "a/b/knife" becomes "knife". Without a slash rfind gives npos, and npos + 1 wraps to
            // 0, which keeps the whole name.
            names.insert(sprite->name().substr(sprite->name().rfind('/') + 1));
        }
    }
    return names;
}

/// The records of a packaged table below its three header records, as lists of cells.
std::vector<std::vector<std::string>> TableRecords(std::string_view table) {
    // Copied into a string of its own, because the bytes read from the file are a temporary that
    // ends with this statement.
    const std::string text(AsText(FileMgr::S()->ReadSync(TableHelper::GetTableFilePath(table)).value()));
    std::vector<std::vector<std::string>> records;
    // A record ends at its line feed, and text after the last one is not read: "a\tb\nc" gives the
    // single record a, b.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        auto& cells = records.emplace_back();
        for (const auto cell : std::views::split(std::string_view(text).substr(start, end - start), '\t')) {
            cells.emplace_back(cell.begin(), cell.end());
        }
    }
    // The minimum keeps the range valid for a table with fewer than three records.
    records.erase(records.begin(), records.begin() + std::min<std::size_t>(3, records.size()));
    return records;
}

TEST(PackagedAssets, EveryNameInATableLeadsToAnAsset) {
    // Boxes show no icon of their own.
    constexpr int BOX_GROUP = 3;
    // The resource manager and the start-up tables have to be ready before the rows and templates
    // below are asked for.
    ResMgr::S()->InitResMgr();
    LoadStartUpTables();
    const auto sprites = SpritesFoundByName();
    ASSERT_FALSE(sprites.empty());
    const Pooled<ResLoader> loader{ResLoader::Allocate("PackagedAssetsTest")};
    const auto isTemplate = [&](const std::string& name) {
        const LogCapture quiet;
        return loader->LoadSync<Template>(name) != nullptr;
    };

    // A fruit's effects are optional: "0" or nothing stands for none.
    const auto optional = [](const std::string& name) { return name.empty() || name == "0"; };
    ASSERT_FALSE(TDWeaponFuritTable::dataList().empty());
    for (const auto& row : TDWeaponFuritTable::dataList()) {
        const std::string place = fmt::format("weapon_furit.txt, row {}, ", row->iD);
        EXPECT_TRUE(isTemplate(row->prefabName)) << place << "PrefabName " << row->prefabName;
        // Each value is paired with its column's name, so that a failure says which of the three
        // effects is wrong.
        for (const auto& [column, name] : {std::pair{"JuiceEffect", row->juiceEffect},
                                           {"SpargingEffect", row->spargingEffect},
                                           {"ClasticEffect", row->clasticEffect}}) {
            // The test for "none" comes first, so no load is tried for an empty name or "0".
            EXPECT_TRUE(optional(name) || isTemplate(name)) << place << column << " " << name;
        }
        // Rows of the box group pass whatever their UiName says; all others need a sprite of that
        // name.
        EXPECT_TRUE(row->group == BOX_GROUP || sprites.contains(row->uiName)) << place << "UiName " << row->uiName;
    }

    // The texts of keys ending in "UI" or "Get" are the names of pictures, in every language.
    for (const std::string_view table : {"language", "language_zh"}) {
        // Counted for each language, so that a table in which no key has either ending fails
        // instead of passing unchecked.
        int pictures = 0;
        for (const auto& record : TableRecords(table)) {
            // Both cells are read below, so a record of another length ends the test here.
            ASSERT_EQ(record.size(), 2) << table << ".txt, " << record.at(0);
            if (!record[0].ends_with("UI") && !record[0].ends_with("Get")) continue;
            ++pictures;
            // The sprite names are bare, so the text has to match one exactly, without a folder in
            // front.
            EXPECT_TRUE(sprites.contains(record[1])) << table << ".txt, " << record[0] << ": " << record[1];
        }
        EXPECT_GT(pictures, 0) << table;
    }
}

}  // namespace
}  // namespace Zeb::Testing
