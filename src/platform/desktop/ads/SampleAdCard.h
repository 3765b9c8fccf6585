#pragma once

#include <optional>

#include "engine/Frame.h"
#include "engine/scene/SceneObject.h"
#include "platform/AdNetwork.h"

namespace Zeb::Engine {
class Button;
class Image;
class Text;
}  // namespace Zeb::Engine

namespace Zeb::Platform {

/// The full-screen sample ad. It covers the game and holds it paused until its button or the back key closes it.
class SampleAdCard final : public Engine::Component {
public:
    enum class Kind { Interstitial, RewardedVideo };

    static void Describe(Engine::Fields<SampleAdCard>& fields);

    /// Puts a card on the screen. `onEvent` hears of its life from Opening to Closed, on the main thread.
    static void Play(Kind kind, Engine::Callback<AdEvent> onEvent);

    /// Whether the countdown has run out, which earns a video's reward.
    bool hasEnded() const { return m_Watched >= duration(); }

private:
    float duration() const;
    void Begin(Kind kind, Engine::Callback<AdEvent> onEvent);
    void OnHeldFrame();
    void Redraw();
    void OnDestroy() override { m_Hold.reset(); }

    Engine::Handle<Engine::Button> m_CloseButton;
    Engine::Handle<Engine::Text> m_Countdown;
    Engine::Handle<Engine::Image> m_Progress;
    Engine::Handle<Engine::Transform> m_Rays;
    Engine::Handle<Engine::Transform> m_Product;
    /// Each of these is active in one state of the card.
    Engine::Handle<Engine::SceneObject> m_EndMark;
    Engine::Handle<Engine::SceneObject> m_KeepWatchingHint;
    Engine::Handle<Engine::SceneObject> m_RewardEarnedHint;
    Engine::Handle<Engine::SceneObject> m_CloseAnyTimeHint;

    Kind m_Kind = Kind::Interstitial;
    Engine::Callback<AdEvent> m_OnEvent;
    std::optional<Engine::PauseHold> m_Hold;
    double m_LastFrameTime = 0;
    float m_Watched = 0;
    bool m_IsCloseClicked = false;
};

}  // namespace Zeb::Platform
