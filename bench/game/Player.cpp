#include "game/Player.h"

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/system/BackgroundWork.h"
#include "engine/system/Preferences.h"
#include "game/Measures.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "support/Ads.h"
#include "support/Game.h"

namespace Zeb::Bench {
namespace {

/// Twice a second, a press in one frame and the release in the next.
constexpr long FRAMES_PER_TAP = Testing::FRAMES_PER_SECOND / 2;
/// Where a player taps to cut: the middle of the road, in fractions of the screen from its bottom left.
constexpr Vec2 ON_THE_ROAD{0.5F, 0.55F};

void OwnEveryFruit() {
    for (const auto& fruit : PlayerInfoMgr::data()->m_FruitInfoList) {
        if (!fruit->GetIsUnlock()) fruit->Unlock(/*force=*/true);
    }
}

}  // namespace

Player::Player(Drawing drawing) : m_Drawing(drawing) {
    // Tests draw off screen; a benchmark of drawing wants the display that a player would have, where there is one.
    if (drawing == Drawing::ToWindow && std::getenv("DISPLAY")) unsetenv("SDL_VIDEODRIVER");
    Testing::SkipTutorial();
    Preferences::SetInt("HasRate", 1);
    Preferences::Save();
    // An ad that nobody closes would hold the game still.
    Testing::SetAdSupply(Testing::AdSupply::NoFill);
    if (drawing == Drawing::ToWindow) {
        Window::Get().Show();
        const glm::ivec4 area = Window::Get().screenArea();
        Screen::SetSize(area.z, area.w);
    }
    Testing::StartGame();
    OwnEveryFruit();
    Play(1);
}

double Player::PlayFrame() {
    // As the tests do, so that every run plays the same game. No server runs here, so no reply is owed.
    BackgroundWork::WaitUntilIdle();
    const long phase = m_Frame++ % FRAMES_PER_TAP;
    if (phase == 0) {
        Input::PostPointerMove(ON_THE_ROAD * Screen::size());
        Input::PostPointerButton(true);
    } else if (phase == 1) {
        Input::PostPointerButton(false);
    }
    Testing::SimulatedTime::S().Advance(1.0 / Testing::FRAMES_PER_SECOND);
    if (m_Counting) ToggleInstructionCount();
    const double start = SteadySeconds();
    Frame::Run(m_Drawing);
    const double end = SteadySeconds();
    if (m_Counting) ToggleInstructionCount();
    return end - start;
}

void Player::Play(double seconds) {
    for (auto frames = std::lround(seconds * Testing::FRAMES_PER_SECOND); frames > 0; --frames) PlayFrame();
}

}  // namespace Zeb::Bench
