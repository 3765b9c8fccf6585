#include <csignal>

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/Testing.h"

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

TEST(Application, ASignalEndsTheLoopWithTheQuitNotice) {
    Application::Run("", [] { AddWitness().onUpdate = [] { std::raise(SIGTERM); }; });
    EXPECT_THAT(s_Notices, ElementsAre("quit"));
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

/// Runs the current test again under an X server of its own, unless that is where it is running.
bool RanUnderXServer() {
    if (std::getenv("ZEB_OWN_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        return false;
    }
    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string command =
        fmt::format("ZEB_OWN_DISPLAY=1 xvfb-run -a -s '-screen 0 1600x1200x24' timeout 120 '{}' --gtest_filter={}.{}",
                    std::filesystem::read_symlink("/proc/self/exe").string(), test.test_suite_name(), test.name());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return true;
}

/// Does not wait, since the loop must go on for the window to answer.
void DoToWindow(std::string_view steps) {
    ASSERT_EQ(std::system(fmt::format("xdotool search --sync --name '^Zeb$' {} &", steps).c_str()), 0);
}

Task PlayWithWindow() {
    EXPECT_EQ(Screen::size(), Vec2(540, 960));
    DoToWindow("windowsize %1 800 640");
    while (Screen::size() != Vec2(360, 640)) co_await NextFrame();

    // The screen now lies between two bars of 220 pixels.
    DoToWindow("mousemove --window %1 310 160 click 1");
    while (!Input::WasPointerPressed()) co_await NextFrame();
    EXPECT_EQ(Input::pointerPosition(), Vec2(90.5F, 479.5F));

    DoToWindow("windowunmap --sync %1 sleep 0.2 windowmap %1");
    while (s_Notices.size() < 2) co_await NextFrame();
    Application::Quit();
}

TEST(Application, ARealWindowIsResizedClickedAndMinimised) {
    if (RanUnderXServer()) return;
    Application::Run("", [] {
        Witness& witness = AddWitness();
        witness.onUpdate = [] { EXPECT_FALSE(Frame::isPaused()); };
        witness.StartTask(PlayWithWindow());
    });
    EXPECT_THAT(s_Notices, ElementsAre("pause", "resume", "quit"));
}

}  // namespace
}  // namespace Zeb::Testing
