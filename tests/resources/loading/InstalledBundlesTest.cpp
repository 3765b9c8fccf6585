#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/crypto/EncryptUtil.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "resources/ProjectPathConfig.h"
#include "resources/bundles/InstalledBundles.h"
#include "resources/loading/ResLoader.h"
#include "resources/loading/ResMgr.h"
#include "support/BundleShelf.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;

TEST(InstalledBundles, TheGamesOwnAssetsLoadByBareName) {
    ResMgr::S()->InitResMgr();
    const Pooled<ResLoader> loader(ResLoader::Allocate("test"));
    EXPECT_TRUE(loader->LoadSync<Template>("Apple"));
    EXPECT_TRUE(loader->LoadSync<ProjectPathConfig>("Resources/Config/ProjectConfig"));
}

TEST(InstalledBundles, ABuildTimeOffByMoreThanOneMeansANewInstall) {
    InstalledBundles::LoadTable();
    const int built = Preferences::GetInt(InstalledBundles::INNER_RES_BUILDTIME);
    for (const auto& [drift, answer] : {std::pair(1, "False"), {-1, "False"}, {2, "True"}, {-2, "True"}}) {
        const LogCapture log;
        Preferences::SetInt(InstalledBundles::INNER_RES_BUILDTIME, built + drift);
        InstalledBundles::LoadTable();
        EXPECT_TRUE(log.Has(std::string("Check Is New Install:") + answer)) << drift;
    }
}

TEST(InstalledBundles, ANewInstallDeletesOnlyTheDownloadsThatItSupersedes) {
    InstalledBundles::LoadTable();
    const ABUnit packaged = AssetDataTable::S()->GetAllABUnit().front();
    for (const int age : {1, -1}) {
        Preferences::Clear();
        SimulatedTime::S().SetCalendar(DateTime(packaged.buildTime - age));
        BundleShelf downloads;
        downloads.Add(packaged.abName, {});
        downloads.Install();
        EXPECT_EQ(std::filesystem::exists(ProjectPathConfig::AssetBundleName2ExterUrl(packaged.abName)), age < 0);
    }
}

TEST(InstalledBundles, ADownloadedBundleIsUsedOnlyWhenItMatchesItsDigestAndOpens) {
    const std::string notABundle = "PK\x03\x04 garbled";
    BundleShelf downloads;
    downloads.Add("test/fruit", {{"Pear", "ripe"}});
    downloads.Add("test/changed", {{"Plum", "ripe"}});
    downloads.table().AddAssetBundleName("test/broken", {}, EncryptUtil::Md532(notABundle),
                                         static_cast<int>(notABundle.size()), 0);
    downloads.Install();
    for (const std::string name : {"test/changed", "test/broken"}) {
        ASSERT_TRUE(Files::WriteSafely(ProjectPathConfig::AssetBundleName2ExterUrl(name), notABundle));
    }
    const LogCapture log;

    const AssetRef<Bundle> fruit = InstalledBundles::SourceOf("test/fruit").Open();
    ASSERT_TRUE(fruit);
    EXPECT_TRUE(fruit->Contains("Pear"));
    // Neither has a packaged copy to stand in for it.
    EXPECT_FALSE(InstalledBundles::SourceOf("test/changed").Open());
    EXPECT_FALSE(InstalledBundles::SourceOf("test/broken").Open());

    EXPECT_TRUE(log.Has("test/changed cannot be used (its digest is not the bundle table's)"));
    EXPECT_TRUE(log.Has("test/broken cannot be used (it does not open as a bundle)"));
    EXPECT_TRUE(std::filesystem::exists(ProjectPathConfig::AssetBundleName2ExterUrl("test/fruit")));
    for (const std::string name : {"test/changed", "test/broken"}) {
        EXPECT_TRUE(std::filesystem::exists(ProjectPathConfig::AssetBundleName2ExterUrl(name) + ".damaged")) << name;
    }
}

TEST(InstalledBundles, AnOpenWaitsWhileDownloadsAreSwappedAndFindsTheNewCopyGood) {
    BundleShelf installed;
    installed.Add("test/fruit", {{"pear", "green"}});
    installed.Install();
    SimulatedTime::S().Advance(1);
    BundleShelf offered;
    offered.Add("test/fruit", {{"pear", "ripe"}});

    std::future<AssetRef<Bundle>> opening;
    const bool swapped = InstalledBundles::SwapDownloads([&] {
        for (const auto& [name, bytes] : offered.files()) {
            EXPECT_TRUE(Files::WriteSafely(ProjectPathConfig::AssetBundleName2ExterUrl(name), bytes));
        }
        opening = std::async(std::launch::async, [] { return InstalledBundles::SourceOf("test/fruit").Open(); });
        // Time enough for an open that does not wait to meet the new file beside the old table.
        return opening.wait_for(std::chrono::milliseconds(200)) == std::future_status::timeout;
    });
    EXPECT_TRUE(swapped);

    const AssetRef<Bundle> fruit = opening.get();
    ASSERT_TRUE(fruit);
    EXPECT_TRUE(std::filesystem::exists(ProjectPathConfig::AssetBundleName2ExterUrl("test/fruit")));
    const AssetRef<TextAsset> pear = Pooled<ResLoader>(ResLoader::Allocate("test"))->LoadSync<TextAsset>("pear");
    ASSERT_TRUE(pear);
    EXPECT_EQ(pear->text(), "ripe");
}

}  // namespace
}  // namespace Zeb
