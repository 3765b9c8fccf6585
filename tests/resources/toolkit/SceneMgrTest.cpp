/*
 * Checks scene changes, the on-screen displays and the memory monitor. Scenes are opened from
 * bundles or from the build through SceneMgr, with results collected by callback and the open
 * scene recognised by an object in it. The displays are tested by comparing screen captures, and
 * the monitor by setting its limits and counting the errors that each poll logs.
 */
#include <gmock/gmock.h>

#include "core/toolkit/ShowFPS.h"
#include "engine/render/Graphics.h"
#include "engine/system/Device.h"
#include "resources/kinds/AssetBundleRes.h"
#include "resources/toolkit/MemoryMgr.h"
#include "resources/toolkit/SceneMgr.h"
#include "support/BundleShelf.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

TEST(SceneMgr, OpensScenesFromBundlesAndKeepsTheOpenOneOnFailure) {
    BundleShelf shelf;
    shelf.Add("test/shared", {{"note", "hello"}});
    shelf.Add("test/lobby", {{"lobby.scene", R"({"children": [{"name": "Sofa"}]})"}}, {"test/shared"});
    shelf.Add("test/yard", {{"yard.scene", R"({"children": [{"name": "Tree"}]})"}});
    shelf.Install();
    const LogCapture log;
    SceneMgr& scenes = *SceneMgr::S();
    std::vector<bool> results;
    const auto note = [&](const std::string&, bool success) { results.push_back(success); };

    EXPECT_TRUE(scenes.LoadABSceneFromSync("Lobby"));
    // No table knows this scene, and the attempt must leave the lobby open, as "Sofa" shows below.
    EXPECT_FALSE(scenes.LoadABSceneFromSync("Attic"));
    RunFrames(2);
    EXPECT_TRUE(Scene::Find("Sofa"));
    // The lobby and the bundle it needs were both loaded; with the scene open, one of the two is
    // still active.
    EXPECT_EQ(AssetBundleRes::activeCount(), 1);

    scenes.LoadABSceneAsync("Yard", note);
    // Waits for the first result before asking for the next scene, which fixes the order of the
    // results.
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    scenes.LoadBuildInSceneAsync("Cellar", note);
    RunFrames(2);
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_FALSE(Scene::Find("Sofa"));
    EXPECT_TRUE(Scene::Find("Tree"));
    // The yard depends on no other bundle, and the lobby's have been let go with its scene.
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
    EXPECT_THAT(log.errors(), ElementsAre("Not Find AssetData For Asset:Attic",
                                          "SceneManager LoadBuindInSceneAsync Not Done! SceneName:Cellar"));

    // Adding leaves the yard open beside the new scene, so objects of both are found.
    EXPECT_TRUE(scenes.LoadBuildInSceneSync("Main", SceneLoadMode::Add));
    EXPECT_TRUE(Scene::Find("AppLoader") && Scene::Find("Tree"));
}

TEST(DeveloperDisplays, EachDrawsOnTheScreen) {
    // Lets 2.1 seconds pass before each capture, so that a display has time to show itself.
    const auto draw = [] { return RunFor(2.1), Graphics::CaptureScreen().pixels; };
    const auto blank = draw();
    auto& frameRate = SceneObject::Create("FPS").AddComponent<ShowFPS>();
    EXPECT_TRUE(draw() != blank);
    EXPECT_NEAR(frameRate.fps(), FRAMES_PER_SECOND, 0.1);
    // Switched off so that the change seen after Init below is due to the memory display alone.
    frameRate.SetEnabled(false);
    EXPECT_TRUE(draw() == blank);
    MemoryMgr::S()->Init();
    EXPECT_TRUE(draw() != blank);
}

TEST(MemoryMgr, ReportsEachLimitOnceUntilTheUseIsBackBelowIt) {
    LogCapture log;
    MemoryMgr& monitor = *MemoryMgr::S();
    // Sets the limits by way of the described fields. The doubled braces stand for single ones in
    // the format string, so (0, 0) gives {"m_MaxMemoryUse": 0, "m_MaxHeapMemoryUse": 0}.
    const auto setLimits = [&monitor](int total, int heap) {
        const Json limits =
            Json::Parse(fmt::format(R"({{"m_MaxMemoryUse": {}, "m_MaxHeapMemoryUse": {}}})", total, heap));
        FieldsOf<MemoryMgr>().Read(&monitor, limits, {});
    };
    // Polls once, returns the number of errors from that poll and clears the log for the next.
    const auto check = [&] {
        monitor.MonitorMemorySize();
        const std::size_t errors = log.errors().size();
        log.Clear();
        return errors;
    };

    // A limit of 0 is exceeded only if something is in use.
    ASSERT_GT(Device::Memory().heapUsed, 0);
    setLimits(0, 0);
    EXPECT_EQ(check(), 2);
    // Both uses are still over their limits, but each has already been reported.
    EXPECT_EQ(check(), 0);
    // Still watched, but the heap is now within the total's limit, while it stays above its own.
    setLimits(static_cast<int>(Device::Memory().reserved >> 20), 0);
    EXPECT_EQ(check(), 0);
    setLimits(0, 0);
    monitor.MonitorMemorySize();
    // Only the total is reported again, as its use had been back within the limit. The heap stayed
    // above its own limit throughout and so keeps quiet.
    EXPECT_THAT(log.errors(), ElementsAre(testing::StartsWith("总内存超标告警")));
}

}  // namespace
}  // namespace Zeb::Testing
