#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/crypto/EncryptUtil.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "resources/ProjectPathConfig.h"
#include "resources/bundles/AssetDataTable.h"
#include "resources/files/FileMgr.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

void ExpectAllToLoad(AssetStore& store, const std::vector<std::string>& names) {
    // Held, so that what they share is decoded once.
    std::vector<AssetRef<Asset>> loaded;
    for (const std::string& name : names) {
        const LogCapture log;
        EXPECT_TRUE(loaded.emplace_back(store.LoadAsset(name))) << name;
        EXPECT_THAT(log.lines(Severity::Warning), testing::IsEmpty());
    }
}

TEST(PackagedAssets, EveryBuiltInAssetLoads) {
    ASSERT_FALSE(Assets::BuiltInNames().empty());
    ExpectAllToLoad(Assets::BuiltIn(), Assets::BuiltInNames());
}

TEST(PackagedAssets, EveryBundleIsAsItsTableSaysAndItsAssetsLoad) {
    std::vector<std::string> tables;
    FileMgr::S()->GetFileInInner(ProjectPathConfig::abConfigfileName(), tables);
    ASSERT_EQ(tables.size(), 1);
    AssetDataTable table;
    table.LoadPackageFromFile(tables[0]);
    ASSERT_FALSE(table.GetAllABUnit().empty());

    const auto open = [](const std::string& name) {
        return Bundle::LoadFromFile(ProjectPathConfig::AssetBundleName2Url(name));
    };
    for (const ABUnit& unit : table.GetAllABUnit()) {
        const Bytes file = FileMgr::S()->ReadSync(ProjectPathConfig::abRelativePath() + unit.abName).value();
        EXPECT_EQ(unit.fileSize, std::ssize(file));
        EXPECT_EQ(unit.md5, EncryptUtil::Md532(AsText(file)));

        std::vector<AssetRef<Bundle>> dependencies;
        for (const std::string& name : unit.abDepends) {
            dependencies.push_back(open(name));
        }
        const AssetRef<Bundle> bundle = open(unit.abName);
        ASSERT_TRUE(bundle) << unit.abName;
        for (const std::string& name : bundle->assetNames()) {
            EXPECT_EQ(table.GetABUnit(name), table.GetABUnit(unit.abName)) << name;
        }
        ExpectAllToLoad(*bundle, bundle->assetNames());
    }
}

}  // namespace
}  // namespace Zeb::Testing
