/*
 * Checks how singletons, plain ones and scene components, are created, started, retried after a
 * failure and replaced. The small types at the top record what happens to them: how often they
 * were started, whether they could read themselves while starting, and which instance a second
 * thread received. The tests then read them from one or several threads and compare those records.
 * The last test covers how the application loop treats a throwing callback.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/AppLoopMgr.h"
#include "core/singleton/GameObjectHelper.h"
#include "core/singleton/TSingleton.h"
#include "core/thread/MainThreadHandler.h"
#include "core/toolkit/ResolutionHelper.h"
#include "engine/render/Screen.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

// The sleep holds the start open while other threads read. The count rises only after it, so a
// reader let in too early would see 0 instead of 1.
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
    // Adding 100 when the instance cannot read itself lets a single check for 1 prove both that it
    // ran once and that it saw itself.
    void OnSingletonInit() override { inits += S() == this ? 1 : 100; }
    int inits = 0;
};

/// Its first start throws.
struct FirstStartFails {
    void Attempt() {
        // The counter belongs to the instance. A retry on a fresh instance would count 1 and throw
        // again, so reaching 2 means the same instance was started twice.
        if (++attempts == 1) throw std::runtime_error("not yet");
    }
    int attempts = 0;
};

struct FlakyPlain : TSingleton<FlakyPlain>, FirstStartFails {
    void OnSingletonInit() override { Attempt(); }
};

struct FlakyComponent : TMonoSingleton<FlakyComponent>, FirstStartFails {
    void OnSingletonInit() override { Attempt(); }
};

// The first read passes the exception on, the second completes the start, and the third must leave
// the count at 2.
template <class T>
void ExpectTheNextReadToStartIt() {
    EXPECT_THROW(T::S(), std::runtime_error);
    T* instance = T::S();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->attempts, 2);
    EXPECT_EQ(T::S(), instance);
    EXPECT_EQ(instance->attempts, 2);
}

/// The first to be made hands a second thread a read of its own, and waits for that thread to make one too: it never
/// does while the lock holds it back.
struct Contested : TSingleton<Contested> {
    Contested() {
        // A second instance returns here, so it neither replaces the rival thread nor waits in
        // turn.
        if (++s_Made > 1) return;
        s_Rival = std::jthread([] {
            s_RivalReading = true;
            s_RivalsInstance = S();
        });
        while (!s_RivalReading) std::this_thread::yield();
        // With the lock working, s_Made stays at 1 and the loop ends at this deadline. Without it,
        // the rival's own construction ends the loop early.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (s_Made < 2 && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void OnSingletonInit() override { started = true; }

    std::atomic<bool> started = false;
    static inline std::atomic<int> s_Made = 0;
    static inline std::atomic<bool> s_RivalReading = false;
    static inline std::atomic<Contested*> s_RivalsInstance = nullptr;
    static inline std::jthread s_Rival;
};

TEST(SingletonThread, TwoThreadsReadingFirstMakeOneInstanceBetweenThem) {
    Contested* mine = Contested::S();
    // The rival stores its pointer only once its read returns, so it has to be joined before that
    // pointer is compared.
    Contested::s_Rival.join();
    EXPECT_EQ(Contested::s_Made, 1);
    EXPECT_EQ(Contested::s_RivalsInstance.load(), mine);
    EXPECT_TRUE(mine->started);
}

TEST(Singleton, AStartThatThrowsIsRunAgainByTheNextRead) {
    ExpectTheNextReadToStartIt<FlakyPlain>();
    ExpectTheNextReadToStartIt<FlakyComponent>();
    // Only the component needs a scene object, and its failed start must not leave a second one
    // behind.
    EXPECT_EQ(Scene::CountObjects(), 1U);
}

/// Fails to start the first time.
struct Touchy : TMonoSingleton<Touchy> {
    void OnSingletonInit() override {
        // The flag is static, so it survives the instance. The exchange returns the old value:
        // false on the first start, which throws, and true from then on.
        if (!std::exchange(s_Refused, true)) throw std::runtime_error("not yet");
    }
    static inline bool s_Refused = false;
};

TEST(SingletonThread, AComponentSingletonThatFailsToStartLetsOtherThreadsIn) {
    EXPECT_THROW(Touchy::S(), std::runtime_error);
    // The thread is detached and shares ownership of the promise. If it stayed blocked, the wait
    // below would time out and fail the test, where joining it would hang.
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
    // Destroying the jthreads joins them, so all readers have finished before the checks below.
    readers.clear();
    EXPECT_TRUE(SlowStarter::S()->sawItself);

    // The changed count shows that the reset hands out a newly started instance rather than this
    // one.
    SlowStarter::S()->inits = 7;
    EXPECT_EQ(SlowStarter::ResetInstance()->inits, 1);
}

TEST(MonoSingleton, LivesOnItsPathOrOnAnObjectNamedAfterIt) {
    EXPECT_EQ(AppLoopMgr::S()->object().path(), "[App]/AppLoopMgr");
    // Two singletons can share one scene object, as long as they name the same path.
    EXPECT_EQ(&MainThreadHandler::S()->object(), &AppLoopMgr::S()->object());
    EXPECT_EQ(Homeless::S()->object().path(), "Singleton of Homeless");
    EXPECT_EQ(ResolutionHelper::S()->object().path(), "[Tools]/ResolutionHelper");
    // Whatever its size, the screen is as wide as a phone's.
    EXPECT_FLOAT_EQ(ResolutionHelper::S()->DP2Pixel(360), static_cast<float>(Screen::width()));
    EXPECT_FLOAT_EQ(ResolutionHelper::S()->Pixel2DP(static_cast<float>(Screen::width())), 360);
    EXPECT_EQ(GameObjectHelper::FindGameObject("[App]/Missing", false, false), nullptr);
}

TEST(MonoSingleton, IsTakenFromTheSceneAndRemadeUntilTheApplicationQuits) {
    // A component placed by hand is adopted on the first read instead of a second one being made,
    // and it is started once.
    const Homeless& placed = SceneObject::Create("Stage").AddComponent<Homeless>();
    EXPECT_EQ(Homeless::S(), &placed);
    EXPECT_EQ(Homeless::S()->inits, 1);

    Scene::Clear();
    // Existing reports what is there and creates nothing, unlike the read that follows.
    EXPECT_EQ(Homeless::Existing(), nullptr);
    EXPECT_EQ(Homeless::S()->inits, 1);

    MonoSingleton::setIsApplicationQuit(true);
    // After the quit flag is set an instance that still exists can be read. Once the scene is
    // cleared, a read yields null and must not put a new object into the scene.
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
    // Callbacks run in the order they were added, so the throw in frame 2 keeps this one from
    // running. It records frames 1 and 3.
    AppLoopMgr::S()->onUpdate += [&] { reached.push_back(frames); };
    RunFrames(3);
    EXPECT_THAT(reached, ElementsAre(1, 3));
    EXPECT_EQ(log.Count("second frame"), 1);
}

}  // namespace
}  // namespace Zeb
