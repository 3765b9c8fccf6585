#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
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
using testing::ElementsAre;

TEST(InstalledBundles, TheGamesOwnAssetsLoadByBareName) {
    ResMgr::S()->InitResMgr();
    const Pooled<ResLoader> loader(ResLoader::Allocate("test"));
    EXPECT_TRUE(loader->LoadSync<Template>("Apple"));
    EXPECT_TRUE(loader->LoadSync<ProjectPathConfig>("Resources/Config/ProjectConfig"));
}

TEST(InstalledBundles, ABuildTimeOffByMoreThanOneMeansANewInstall) {
    InstalledBundles::LoadTable();
    const int built = Preferences::GetInt(InstalledBundles::INNER_RES_BUILDTIME);
    for (const auto& [drift, answer] : {std::pair(1, "False"), {-1, "False"}, {2, "True"}}) {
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

}  // namespace
}  // namespace Zeb
