/*
 * Checks how ResLoader and ResMgr load, share and release resources, both synchronously and over
 * several frames. Add2Load queues a name with an optional listener, LoadAsync starts the queue and
 * calls back once it is through, and releasing drops the loader's hold on the shared entries in
 * ResMgr. The fixture installs a small set of bundles with dependencies, a cycle and an entry
 * without content, and notes the listeners' calls in order. Later tests cover quitting, loading
 * strategies and the limit on loads that run at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/system/Files.h"
#include "resources/ProjectPathConfig.h"
#include "resources/kinds/AssetBundleRes.h"
#include "resources/kinds/AssetRes.h"
#include "resources/loading/ResFactory.h"
#include "resources/loading/ResLoader.h"
#include "resources/loading/ResMgr.h"
#include "resources/toolkit/UILoaderStrategy.h"
#include "support/BundleShelf.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Installs the bundles that the tests share: "test/fruit" needs "test/soil" and "test/rain", while
// "test/hen" and "test/egg" need each other. Two loaders stand for two independent users of the
// same resources.
class ResLoaderTest : public testing::Test {
protected:
    ResLoaderTest() {
        shelf.Add("test/soil", {{"clay", "brown"}});
        shelf.Add("test/rain", {});
        shelf.Add("test/fruit", {{"sloe", "red"}, {"lime", "green"}}, {"test/soil", "test/rain"});
        shelf.table().AddAssetData("test", {"orchard", 2, eResType::kABScene});
        // Entered in the asset table although no bundle here holds such an asset, so the lookup
        // succeeds and the load fails.
        shelf.table().AddAssetData("test", {"ghost", 2});
        shelf.Add("test/hen", {{"feather", "white"}}, {"test/egg"});
        shelf.Add("test/egg", {}, {"test/hen"});
        shelf.Install();
    }

    // Notes each finished resource in the order of the calls, so "sloe" on success and "sloe
    // failed" otherwise. The listener writes to the fixture and must not outlive it.
    ResListener Note() {
        return [this](bool success, IRes* res) { heard.push_back(res->name() + (success ? "" : " failed")); };
    }

    // Runs the queue for one second and expects exactly one completion, whether or not the loads
    // succeed. The ASSERT leaves just this helper, and the calling test carries on.
    void LoadAsyncToTheEnd() {
        int completions = 0;
        loader->LoadAsync([&] { ++completions; });
        RunFor(1);
        ASSERT_EQ(completions, 1);
    }

    BundleShelf shelf;
    LogCapture log;
    std::vector<std::string> heard;
    // The loaders are declared last and so destroyed first, while the list that their listeners
    // write to and the shelf still exist.
    Pooled<ResLoader> loader{ResLoader::Allocate("one")};
    Pooled<ResLoader> other{ResLoader::Allocate("other")};
};

TEST_F(ResLoaderTest, LoadersShareAnAssetUntilTheLastLetsGo) {
    // The weak pointer does not keep the asset alive, so it shows when the loaders let go. The
    // capital in "Sloe" finds "sloe" all the same.
    const std::weak_ptr<TextAsset> sloe = loader->LoadSync<TextAsset>("Sloe");
    EXPECT_EQ(sloe.lock()->text(), "red");
    loader->Add2Load("Sloe");
    other->Add2Load("Sloe", Note());
    // No frame has run: a listener added for a resource that is already loaded is called at once.
    EXPECT_THAT(heard, ElementsAre("Sloe"));
    // Three requests from two loaders make two references, as a loader counts a resource once
    // however often it asks.
    EXPECT_EQ(ResMgr::S()->GetRes("Sloe")->refCount(), 2);

    loader.reset();
    EXPECT_FALSE(sloe.expired());
    other.reset();
    EXPECT_TRUE(sloe.expired());
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
    // The asset, its bundle and the two bundles it needs are the four. Their entries outlast the
    // release until the next frames clear them out.
    EXPECT_EQ(ResMgr::S()->totalResCount(), 4);
    RunFrames();
    EXPECT_EQ(ResMgr::S()->totalResCount(), 0);
}

TEST_F(ResLoaderTest, AsynchronousLoadsTakeDependenciesFirstAndServeEveryLoader) {
    for (const char* name : {"sloe", "test/fruit", "test/rain", "test/soil", "orchard"}) loader->Add2Load(name, Note());
    EXPECT_EQ(loader->progress(), 0);
    other->Add2Load("sloe");
    // A loader may be destroyed from within its own completion, while the other loader waits for
    // the same asset.
    other->LoadAsync([this] { other.reset(); });
    LoadAsyncToTheEnd();
    // "sloe" was asked for first but is heard last, because its bundle and that bundle's
    // dependencies must be loaded before it.
    EXPECT_THAT(heard, ElementsAre("test/soil", "test/rain", "test/fruit", "orchard", "sloe"));
    EXPECT_TRUE(loader->IsAllResLoadSuccess());
    EXPECT_EQ(ResMgr::S()->GetRes<SceneRes>("orchard")->asset(), nullptr);
    EXPECT_EQ(other, nullptr);
}

TEST_F(ResLoaderTest, WhatCannotBeLoadedFailsAndTheLoaderStillCompletes) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Resources/Nothing", "Failed to Load Asset From Resources:Nothing", "Failed to Load Resources:"},
        {"ghost", "Failed Load Asset:ghost", "Failed Load Asset:ghost"},
        {"clay", "Not Find AssetBundleImage:test/soil", "Failed Load AssetBundle:test/soil"},
    };
    for (const auto& [name, syncError, asyncError] : cases) {
        if (name == std::string_view("clay")) {
            // Cuts the bundle short only for the last case, so that the earlier cases still meet
            // whole files.
            std::filesystem::resize_file(ProjectPathConfig::AssetBundleName2ExterUrl("test/soil"), 20);
        }
        EXPECT_EQ(loader->LoadSync(name), nullptr);
        EXPECT_TRUE(log.Has(syncError)) << name;
        // Lets the failed resource go, so that the asynchronous attempt starts from nothing.
        loader->ReleaseAllRes();

        // Needed because "ghost" gives the same message both ways: the line from the synchronous
        // try would satisfy the second check.
        log.Clear();
        loader->Add2Load(name, Note());
        LoadAsyncToTheEnd();
        EXPECT_TRUE(log.Has(asyncError)) << name;
        // Hands over what was heard and empties the list for the next case in one step.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(name + std::string(" failed")));
        loader->ReleaseAllRes();
    }
}

TEST_F(ResLoaderTest, BadNamesAndCircularBundlesAreSurvived) {
    EXPECT_FALSE(loader->Add2Load(""));
    EXPECT_EQ(loader->LoadSync("quince"), nullptr);
    EXPECT_THAT(log.errors(),
                ElementsAre("Res Name Is Null.", "Not Find ResCreate For Res:quince", "Failed to Load Res:quince"));

    // Its bundle "test/hen" needs "test/egg", which needs "test/hen" again, so waiting for all
    // dependencies without noticing the cycle would never end.
    loader->Add2Load("feather");
    loader->Add2Load("HotUpdateRes:without an address");
    LoadAsyncToTheEnd();
    EXPECT_FALSE(loader->IsAllResLoadSuccess());
}

TEST_F(ResLoaderTest, ReleasingDuringALoadSilencesItAndFreesEverything) {
    other->LoadSync("test/soil");
    loader->Add2Load("clay", Note());
    other->ReleaseAllRes();
    loader->LoadAsync([] { FAIL(); });
    loader->ReleaseAllRes();
    // The load already under way still holds the bundle just after the release; some frames later
    // it is freed, with no listener or completion called.
    EXPECT_EQ(AssetBundleRes::activeCount(), 1);
    RunFrames(3);
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
    EXPECT_FALSE(ResMgr::S()->GetRes("clay")->isReady());
    EXPECT_TRUE(heard.empty());
}

TEST_F(ResLoaderTest, ReleasingOneLoadingResourceLeavesTheOthersToComplete) {
    for (const char* name : {"test/soil", "test/rain"}) loader->Add2Load(name);
    bool completed = false;
    loader->LoadAsync([&] { completed = true; });
    // The released resource must drop out of the count the loader waits for, or the completion
    // would never come.
    loader->ReleaseRes("test/soil");
    EXPECT_TRUE(RunUntil([&] { return completed; }, 1));
}

TEST_F(ResLoaderTest, WhileTheGameQuitsNothingIsLetGo) {
    const std::weak_ptr<TextAsset> sloe = loader->LoadSync<TextAsset>("sloe");
    MonoSingleton::setIsApplicationQuit(true);
    loader->ReleaseAllRes();
    EXPECT_FALSE(sloe.expired());
    EXPECT_EQ(ResMgr::S()->GetRes("sloe")->refCount(), 1);
    // The flag is shared by the whole process. It is reset before the fixture's loaders are
    // destroyed, so that they release as usual.
    MonoSingleton::setIsApplicationQuit(false);
}

TEST_F(ResLoaderTest, UnloadImageTakesTheAssetsAlongOnlyWhenAsked) {
    for (const bool flag : {false, true}) {
        loader->LoadSync("sloe");
        loader->UnloadImage(flag);
        EXPECT_EQ(AssetBundleRes::activeCount(), 0);
        // The bundle closes in both rounds. With false the loaded asset can still be had, with
        // true it is gone.
        EXPECT_EQ(ResMgr::S()->GetAsset<TextAsset>("sloe") == nullptr, flag);
        loader->ReleaseAllRes();
    }
}

TEST_F(ResLoaderTest, TheUIStrategyLoadsAllOfABundle) {
    loader->SetStrategy(UILoaderStrategy::S());
    loader->Add2Load("test/fruit");
    LoadAsyncToTheEnd();
    // "clay" comes from "test/soil", so the strategy loads the assets of the bundles depended on
    // as well.
    for (const char* name : {"sloe", "lime", "clay"}) EXPECT_TRUE(ResMgr::S()->GetAsset<TextAsset>(name)) << name;
}

// A load that stays under way until its gate opens and then fails, so a test can hold as many
// loads running as it likes and count those that began.
struct GatedRes : PooledRes<GatedRes> {
    void LoadAsync() override { QueueLoad(); }
    Task StartIEnumeratorTask() override {
        ++started;
        co_await Until([this] { return open; });
        throw std::runtime_error("the gate fell");
    }
    static inline int started = 0;
    bool open = false;
};

TEST_F(ResLoaderTest, TheLatestPrefixWinsAndEightLoadsRunAtOnce) {
    // The name also matches the general "Resources/" prefix; the creator registered later is the
    // one used.
    ResFactory::RegisterResCreate("Resources/Gated", &GatedRes::Allocate);
    for (int index = 0; index < 10; ++index) loader->Add2Load("Resources/Gated" + std::to_string(index));
    loader->LoadAsync();
    RunFrames(3);
    EXPECT_EQ(GatedRes::started, 8);
    ResMgr::S()->GetRes<GatedRes>("Resources/Gated0")->open = true;
    RunFrames();
    // Of ten queued loads eight run. Opening one gate makes that load throw, which still frees its
    // slot, and the ninth starts.
    EXPECT_EQ(GatedRes::started, 9);
}

}  // namespace
}  // namespace Zeb
