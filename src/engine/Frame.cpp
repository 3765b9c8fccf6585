/*
 * Runs one turn of the engine in a fixed order and passes on the pause, focus and quit notices.
 * The game counts as paused while its owner says so or at least one hold lives, and RefreshPause
 * merges the two. A hold swaps the full frame for a short one; the owner's pause alone does not,
 * so an owner that wants the game to stand still must also stop calling Run.
 */
#include "engine/Frame.h"

#include <utility>

#include "engine/assets/LoadRequest.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Immortal.h"
#include "engine/system/Preferences.h"
#include "engine/system/WebRequest.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Gui.h"
#include "engine/widgets/events/Pointer.h"

namespace Zeb::Engine {
namespace {

bool s_PausedByOwner = false;
/// What the components were last told.
bool s_Paused = false;
bool s_Focused = true;
/// Game time that no fixed step has covered yet.
float s_UnsteppedTime = 0;

void RunFixedSteps() {
    s_UnsteppedTime += Clock::deltaTime();
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over, so physics is
    // shown half a step on. A short frame may run no step at all.
    while (s_UnsteppedTime >= Clock::FIXED_DELTA_TIME) {
        s_UnsteppedTime -= Clock::FIXED_DELTA_TIME;
        Scene::Run(FrameHook::FixedUpdate);
        Physics::Step(Clock::FIXED_DELTA_TIME);
    }
    Physics::ShowBetweenSteps(s_UnsteppedTime / Clock::FIXED_DELTA_TIME);
}

std::vector<const PauseHold*>& Holds() {
    return Immortal<std::vector<const PauseHold*>>();
}

void RefreshPause() {
    const bool paused = s_PausedByOwner || !Holds().empty();
    // The new state is stored before anyone is told, so isPaused already gives it during the
    // notice.
    if (std::exchange(s_Paused, paused) == paused) return;
    Audio::SetPaused(paused);
    Scene::NotifyPause(paused);
    // Saved after the notice, so that preferences the components set on hearing it are kept.
    if (paused) Preferences::Save();
}

void TakeInput() {
    Input::BeginFrame();
    Pointer::Dispatch();
}

void Show(Drawing drawing) {
    if (drawing == Drawing::ToWindow) Guarded(Graphics::DrawToWindow);
}

// A copy, since the frame's own work may end the hold that holds the callback.
void RunHeldFrame(Drawing drawing, const Callback<> onFrame) {  // NOLINT(performance-unnecessary-value-param)
    TakeInput();
    Guarded(onFrame);
    Show(drawing);
    Scene::DestroyDoomed();
}

}  // namespace

void Frame::Run(Drawing drawing) {
    // Holds only change the list when they begin or end; this call is what makes them take effect.
    RefreshPause();
    Audio::Feed();
    if (!Holds().empty()) {
        // With several holds, only the newest gets its callback; an older one's turn comes when
        // the newer has ended.
        RunHeldFrame(drawing, Holds().back()->m_OnFrame);
        return;
    }
    Clock::Tick();
    TakeInput();
    LoadRequest::ServeNext();
    WebRequest::PollAll();
    RunFixedSteps();
    // Components that input, loading or the fixed steps brought in start before their first
    // Update.
    Scene::StartNewComponents();
    Scene::Run(FrameHook::Update);
    Tweens::Update();
    TaskScheduler::Resume(Wait::Phase::AfterUpdate);
    // What this frame brought starts before it is first drawn.
    Scene::StartNewComponents();
    Scene::Run(FrameHook::LateUpdate);
    Gui::BeginFrame();
    Scene::Run(FrameHook::Gui);
    Show(drawing);
    TaskScheduler::Resume(Wait::Phase::EndOfFrame);
    // Comes last, so that what the end-of-frame tasks doom also goes in this frame.
    Scene::DestroyDoomed();
}

void Frame::SetPaused(bool paused) {
    s_PausedByOwner = paused;
    // Takes effect at once, between frames. Passing false while a hold lives leaves the game
    // paused.
    RefreshPause();
}

void Frame::SetFocused(bool focused) {
    if (std::exchange(s_Focused, focused) != focused) Scene::NotifyFocus(focused);
}

bool Frame::isPaused() {
    return s_Paused;
}

void Frame::Quit() {
    // The notice must come before the scene is cleared, while there are still components to hear
    // it.
    NotifyQuit();
    Scene::Clear();
    Tweens::KillAll();
    Audio::Close();
}

void Frame::NotifyQuit() {
    Scene::NotifyQuit();
    Preferences::Save();
}

PauseHold::PauseHold(Callback<> onFrame) : m_OnFrame(std::move(onFrame)) {
    Holds().push_back(this);
}

PauseHold::~PauseHold() {
    // Erased by address, so holds may end in any order.
    std::erase(Holds(), this);
}

}  // namespace Zeb::Engine
