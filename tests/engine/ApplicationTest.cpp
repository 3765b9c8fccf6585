#include <csignal>
#include <cstdio>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/Testing.h"
#include "support/VirtualDisplay.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

std::vector<std::string> s_Notices;

class Witness final : public Component {
public:
    std::function<void()> onUpdate = [] {};
    int updates = 0;

private:
    void Update() override {
        ++updates;
        onUpdate();
    }
    void OnApplicationPause(bool paused) override { s_Notices.emplace_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { s_Notices.emplace_back("quit"); }
};

Witness& AddWitness() {
    return SceneObject::Create("Witness").AddComponent<Witness>();
}

class ApplicationSignalTest : public testing::TestWithParam<int> {};

TEST_P(ApplicationSignalTest, EndsTheLoopWithTheQuitNotice) {
    Application::Run("", [] { AddWitness().onUpdate = [] { std::raise(GetParam()); }; });
    EXPECT_THAT(s_Notices, ElementsAre("quit"));
}

INSTANTIATE_TEST_SUITE_P(Application, ApplicationSignalTest, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& signal) { return sigabbrev_np(signal.param); });

class QuitTeller final : public Component {
    void OnApplicationQuit() override { std::fputs("The game was told to quit.\n", stderr); }
};

// A display server that stops answering holds the loop in the middle of a frame, where it cannot see the signal: the
// signal's watcher gives the quit notice in its place, and ends the process.
TEST(ApplicationThread, AQuitThatAFrozenDisplayHoldsUpIsGivenByTheSignalsWatcher) {
    VirtualDisplay display;
    EXPECT_EXIT(
        {
            // A hang ends in a signal, which fails the test, not in the runner's limit.
            constexpr unsigned GIVE_UP_SECONDS = 10;
            alarm(GIVE_UP_SECONDS);
            Application::Run("", [&] {
                SceneObject::Create("Teller").AddComponent<QuitTeller>();
                Witness& witness = AddWitness();
                // After a frame has been shown, the next one's drawing asks the display about the window anew.
                witness.onUpdate = [&] {
                    if (witness.updates < 2) return;
                    display.Freeze();
                    std::raise(SIGTERM);
                };
            });
        },
        testing::ExitedWithCode(0), "The game was told to quit.");
}

TEST(Application, AHoldPausesTheGameButKeepsInputComing) {
    const Witness& witness = AddWitness();
    RunFrames();
    const double heldAt = Clock::time();
    std::optional<PauseHold> hold;
    hold.emplace([&] {
        if (Input::WasPointerPressed()) hold.reset();
    });
    RunFor(1);
    // Restoring the window must not resume the game behind the overlay.
    Frame::SetPaused(true);
    Frame::SetPaused(false);
    Input::PostPointerButton(true);
    RunFrames();
    EXPECT_THAT(s_Notices, ElementsAre("pause"));
    EXPECT_EQ(witness.updates, 1);
    EXPECT_EQ(Clock::time(), heldAt);

    RunFrames();
    EXPECT_THAT(s_Notices, ElementsAre("pause", "resume"));
    EXPECT_EQ(witness.updates, 2);
}

/// Does not wait, since the loop must go on for the window to answer.
void DoToWindow(std::string_view steps) {
    ASSERT_EQ(std::system(fmt::format("xdotool search --sync --name '^Zeb$' {} &", steps).c_str()), 0);
}

Task PlayWithWindow() {
    EXPECT_EQ(Screen::size(), Vec2(540, 960));
    DoToWindow("windowsize %1 560 640");
    while (Screen::size() != Vec2(360, 640)) co_await NextFrame();

    // The screen now lies between two bars of 100 pixels.
    DoToWindow("mousemove --window %1 190 160 click 1");
    while (!Input::WasPointerPressed()) co_await NextFrame();
    EXPECT_EQ(Input::pointerPosition(), Vec2(90.5F, 479.5F));

    DoToWindow("windowunmap --sync %1 sleep 0.2 windowmap %1");
    while (s_Notices.size() < 2) co_await NextFrame();
    Application::Quit();
}

TEST(Application, ARealWindowIsResizedClickedAndMinimised) {
    UseVirtualDisplay();
    Application::Run("", [] {
        Witness& witness = AddWitness();
        witness.onUpdate = [&witness] {
            constexpr int GIVE_UP = 1800;
            EXPECT_FALSE(Frame::isPaused());
            if (witness.updates == GIVE_UP) Application::Quit();
        };
        witness.StartTask(PlayWithWindow());
    });
    EXPECT_THAT(s_Notices, ElementsAre("pause", "resume", "quit"));
}

}  // namespace
}  // namespace Zeb::Testing
