#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/AppLoopMgr.h"
#include "core/singleton/GameObjectHelper.h"
#include "core/singleton/TSingleton.h"
#include "core/thread/MainThreadHandler.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct SlowStarter : TSingleton<SlowStarter> {
    void OnSingletonInit() override {
        sawItself = S() == this;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++inits;
    }
    bool sawItself = false;
    int inits = 0;
};

struct Homeless : TMonoSingleton<Homeless> {
    void OnSingletonInit() override { inits += S() == this ? 1 : 100; }
    int inits = 0;
};

/// Fails to start the first time.
struct Touchy : TMonoSingleton<Touchy> {
    void OnSingletonInit() override {
        if (!std::exchange(s_Refused, true)) throw std::runtime_error("not yet");
    }
    static inline bool s_Refused = false;
};

TEST(SingletonThread, AComponentSingletonThatFailsToStartLetsOtherThreadsIn) {
    EXPECT_THROW(Touchy::S(), std::runtime_error);
    auto read = std::make_shared<std::promise<Touchy*>>();
    std::thread([read] { read->set_value(Touchy::S()); }).detach();
    auto answer = read->get_future();
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(answer.get(), Touchy::S());
    EXPECT_EQ(Scene::CountObjects(), 1U);
}

TEST(SingletonThread, OnlyTheCreatingThreadSeesAnInstanceThatIsStillStarting) {
    constexpr int READERS = 4;
    std::vector<std::jthread> readers;
    readers.reserve(READERS);
    for (int reader = 0; reader < READERS; ++reader)
        readers.emplace_back([] { EXPECT_EQ(SlowStarter::S()->inits, 1); });
    readers.clear();
    EXPECT_TRUE(SlowStarter::S()->sawItself);

    SlowStarter::S()->inits = 7;
    EXPECT_EQ(SlowStarter::ResetInstance()->inits, 1);
}

TEST(MonoSingleton, LivesOnItsPathOrOnAnObjectNamedAfterIt) {
    EXPECT_EQ(AppLoopMgr::S()->object().path(), "[App]/AppLoopMgr");
    EXPECT_EQ(&MainThreadHandler::S()->object(), &AppLoopMgr::S()->object());
    EXPECT_EQ(Homeless::S()->object().path(), "Singleton of Homeless");
    EXPECT_EQ(GameObjectHelper::FindGameObject("[App]/Missing", false, false), nullptr);
}

TEST(MonoSingleton, IsTakenFromTheSceneAndRemadeUntilTheApplicationQuits) {
    const Homeless& placed = SceneObject::Create("Stage").AddComponent<Homeless>();
    EXPECT_EQ(Homeless::S(), &placed);
    EXPECT_EQ(Homeless::S()->inits, 1);

    Scene::Clear();
    EXPECT_EQ(Homeless::Existing(), nullptr);
    EXPECT_EQ(Homeless::S()->inits, 1);

    MonoSingleton::setIsApplicationQuit(true);
    EXPECT_NE(Homeless::S(), nullptr);
    Scene::Clear();
    EXPECT_EQ(Homeless::S(), nullptr);
    EXPECT_EQ(Scene::CountObjects(), 0U);
}

TEST(AppLoopMgr, AFailingCallbackEndsOnlyThatFrame) {
    const LogCapture log;
    int frames = 0;
    std::vector<int> reached;
    AppLoopMgr::S()->onUpdate += [&] {
        if (++frames == 2) throw std::runtime_error("second frame");
    };
    AppLoopMgr::S()->onUpdate += [&] { reached.push_back(frames); };
    RunFrames(3);
    EXPECT_THAT(reached, ElementsAre(1, 3));
    EXPECT_EQ(log.Count("second frame"), 1);
}

}  // namespace
}  // namespace Zeb
