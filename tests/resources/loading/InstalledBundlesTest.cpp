/*
 * Checks how packaged and downloaded bundles are chosen between, verified and replaced while the
 * game runs. Most tests fill a BundleShelf, install it as the downloads, then open a bundle
 * through InstalledBundles::SourceOf and look at its content or at what is left on disk. The
 * table, the preferences, the simulated clock and the download folder are shared state, so the
 * order of setting the clock, filling a shelf and installing it matters. The last two tests add a
 * second thread to show that a check and its open use one file, and that an open waits for a swap
 * to end.
 */
#include <fstream>
#include <future>
#include <thread>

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
#include "support/FolderWatch.h"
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
    // Both sides of the tolerance are tried: a stored time off by 1 either way is the same
    // install, one off by 2 either way is a new one.
    for (const auto& [drift, answer] : {std::pair(1, "False"), {-1, "False"}, {2, "True"}, {-2, "True"}}) {
        // Made afresh for each drift, so that a line logged in an earlier round cannot satisfy
        // this one.
        const LogCapture log;
        Preferences::SetInt(InstalledBundles::INNER_RES_BUILDTIME, built + drift);
        InstalledBundles::LoadTable();
        EXPECT_TRUE(log.Has(std::string("Check Is New Install:") + answer)) << drift;
    }
}

TEST(InstalledBundles, ANewInstallDeletesOnlyTheDownloadsThatItSupersedes) {
    InstalledBundles::LoadTable();
    const ABUnit packaged = AssetDataTable::S()->GetAllABUnit().front();
    // With age 1 the clock stands just before the packaged build time, so the download is older
    // and is deleted. With age -1 it stands just after, and the download stays.
    for (const int age : {1, -1}) {
        // Forgets the stored build time, so that each round counts as a new install.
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
    // The table holds the digest of the bad bytes themselves, so "test/broken" passes the digest
    // check and fails only on opening. "test/changed" keeps the digest of its proper content and
    // fails the check before that.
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
    // A rejected download is set aside under its name with ".damaged" added, whereas the good one
    // keeps its place.
    for (const std::string name : {"test/changed", "test/broken"}) {
        EXPECT_TRUE(std::filesystem::exists(ProjectPathConfig::AssetBundleName2ExterUrl(name) + ".damaged")) << name;
    }
}

// Another process, an update say, puts a new file in the bundle's place the moment the game opens it to check it.
TEST(InstalledBundles, ABundleReplacedAfterItsCheckOpensAsItWasChecked) {
    // Large enough that checking its digest gives the other process time to act.
    const std::string crate(std::size_t{16} << 20U, 'x');
    BundleShelf downloads;
    downloads.Add("test/fruit", {{"Pear", "ripe"}, {"Crate", crate}});
    downloads.Install();
    // This shelf is never installed, so the table in use goes on describing the ripe bundle while
    // these bytes wait to take its file's place.
    const std::string rotten = BundleShelf().Add("test/fruit", {{"Pear", "rotten"}, {"Crate", crate}});
    const std::filesystem::path path = ProjectPathConfig::AssetBundleName2ExterUrl("test/fruit");
    // Starts after Install, so that writing the downloads is not counted among the opens.
    FolderWatch watch(path.parent_path());
    int opens = 0;
    // Counts only opens of the bundle's own name, which leaves out the ".new" file. The replacer
    // thread calls it first and the test calls it after the join, so the plain int is never
    // touched by both at once.
    const auto countOpens = [&](const std::vector<FolderWatch::Use>& uses) {
        opens += static_cast<int>(std::ranges::count_if(
            uses, [&](const FolderWatch::Use& use) { return use.opened && use.name == path.filename(); }));
        return opens > 0;
    };
    std::jthread replacer([&] {
        // Waits for the first open, but gives up after 100 tries of 50 ms, about five seconds, so
        // the thread ends even if no open comes.
        for (int tries = 0; tries < 100 && !countOpens(watch.Take(std::chrono::milliseconds(50))); ++tries) {
        }
        const std::filesystem::path fresh = path.string() + ".new";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is renamed.
        std::ofstream(fresh, std::ios::binary) << rotten;
        // Renaming puts a new file under the old name. A handle opened earlier still reads the old
        // bytes, while a second open by path would get the rotten ones.
        std::filesystem::rename(fresh, path);
    });

    const AssetRef<Bundle> fruit = InstalledBundles::SourceOf("test/fruit").Open();
    replacer.join();
    // Collects the uses noted since the replacer's last look; a second open by the game would show
    // up here.
    countOpens(watch.Take());

    // The check's open is the only one: what opens is the very file that was checked.
    EXPECT_EQ(opens, 1);
    ASSERT_TRUE(fruit);
    const auto pear = std::dynamic_pointer_cast<TextAsset>(fruit->LoadAsset("Pear"));
    ASSERT_TRUE(pear);
    EXPECT_EQ(pear->text(), "ripe");
}

TEST(InstalledBundles, AnOpenWaitsWhileDownloadsAreSwappedAndFindsTheNewCopyGood) {
    BundleShelf installed;
    installed.Add("test/fruit", {{"pear", "green"}});
    installed.Install();
    // Moves the clock on before the second shelf is filled, so that the offered bundle is the
    // later of the two.
    SimulatedTime::S().Advance(1);
    BundleShelf offered;
    offered.Add("test/fruit", {{"pear", "ripe"}});

    // Declared outside the callback because the future of std::async blocks in its destructor
    // until the task ends. Inside, it would wait for an open that is itself waiting for the
    // callback to return.
    std::future<AssetRef<Bundle>> opening;
    const bool swapped = InstalledBundles::SwapDownloads([&] {
        for (const auto& [name, bytes] : offered.files()) {
            EXPECT_TRUE(Files::WriteSafely(ProjectPathConfig::AssetBundleName2ExterUrl(name), bytes));
        }
        // The launch policy forces a real thread; a deferred task would report "deferred" instead
        // of "timeout" below.
        opening = std::async(std::launch::async, [] { return InstalledBundles::SourceOf("test/fruit").Open(); });
        // Time enough for an open that does not wait to meet the new file beside the old table.
        return opening.wait_for(std::chrono::milliseconds(200)) == std::future_status::timeout;
    });
    EXPECT_TRUE(swapped);

    const AssetRef<Bundle> fruit = opening.get();
    ASSERT_TRUE(fruit);
    EXPECT_TRUE(std::filesystem::exists(ProjectPathConfig::AssetBundleName2ExterUrl("test/fruit")));
    // Goes by the bare asset name, so the lookup through the loaded tables must work after the
    // swap too. The loader dies with this statement; the returned reference keeps the asset.
    const AssetRef<TextAsset> pear = Pooled<ResLoader>(ResLoader::Allocate("test"))->LoadSync<TextAsset>("pear");
    ASSERT_TRUE(pear);
    EXPECT_EQ(pear->text(), "ripe");
}

}  // namespace
}  // namespace Zeb
