/*
 * Shows a sample ad from a template and reports its life through one callback. Play creates the
 * card and hands over to Begin, which takes the pause hold; from then on OnHeldFrame adds up the
 * watched time, redraws and looks for a close. The countdown, progress, hints and motion all
 * derive from that watched time. A video raises Opening, Started, Rewarded if watched to its end,
 * and Closed; an interstitial raises only Opening and Closed.
 */
#include "platform/desktop/ads/SampleAdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/system/Clock.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"

namespace Zeb::Platform {

using namespace Engine;

namespace {

constexpr float VIDEO_SECONDS = 5;
constexpr float INTERSTITIAL_SECONDS = 3;
// A full turn takes about 26 seconds, as 360 / 14 is 25.7.
constexpr float RAY_DEGREES_PER_SECOND = -14;
constexpr float SWAY_DEGREES = 4;
// One sway to both sides takes about 2.6 seconds, which is 2π / 2.4.
constexpr float SWAY_RADIANS_PER_SECOND = 2.4F;

}  // namespace

// Begin and Redraw use all of these handles without a null check, so each must be filled before
// Begin runs.
void SampleAdCard::Describe(Fields<SampleAdCard>& fields) {
    fields.Add("m_CloseButton", &SampleAdCard::m_CloseButton);
    fields.Add("m_Countdown", &SampleAdCard::m_Countdown);
    fields.Add("m_Progress", &SampleAdCard::m_Progress);
    fields.Add("m_Rays", &SampleAdCard::m_Rays);
    fields.Add("m_Product", &SampleAdCard::m_Product);
    fields.Add("m_EndMark", &SampleAdCard::m_EndMark);
    fields.Add("m_KeepWatchingHint", &SampleAdCard::m_KeepWatchingHint);
    fields.Add("m_RewardEarnedHint", &SampleAdCard::m_RewardEarnedHint);
    fields.Add("m_CloseAnyTimeHint", &SampleAdCard::m_CloseAnyTimeHint);
}

void SampleAdCard::Play(Kind kind, Callback<AdEvent> onEvent) {
    const auto original = Assets::Load<Template>("SampleAds/Card");
    if (!original) {
        // The game waits for a close, whatever happens.
        onEvent(AdEvent::Closed);
        return;
    }
    SceneObject& card = Instantiate(*original);
    card.KeepAcrossScenes();
    card.GetComponent<SampleAdCard>()->Begin(kind, std::move(onEvent));
}

float SampleAdCard::duration() const {
    return m_Kind == Kind::RewardedVideo ? VIDEO_SECONDS : INTERSTITIAL_SECONDS;
}

void SampleAdCard::Begin(Kind kind, Callback<AdEvent> onEvent) {
    m_Kind = kind;
    m_OnEvent = std::move(onEvent);
    // Starting from the present keeps the time before the card from counting as watched in the
    // first held frame.
    m_LastFrameTime = Clock::realTime();
    // The click only leaves a mark. OnHeldFrame acts on it, so the button and the Escape key share
    // one way out.
    m_CloseButton->onClick += Bind(this, [this] { m_IsCloseClicked = true; });
    m_Hold.emplace(Bind(this, &SampleAdCard::OnHeldFrame));
    // A drag that began in the game must not go on behind the card.
    if (Input::IsPointerHeld()) Input::PostCancel();
    Redraw();
    m_OnEvent(AdEvent::Opening);
    if (m_Kind == Kind::RewardedVideo) m_OnEvent(AdEvent::Started);
}

void SampleAdCard::OnHeldFrame() {
    const bool hadEnded = hasEnded();
    const double now = Clock::realTime();
    // Time without frames, as while the window is minimised, is not time watched.
    m_Watched += std::min(static_cast<float>(now - std::exchange(m_LastFrameTime, now)), Clock::MAX_DELTA_TIME);
    // Comparing the state before and after this frame's time raises the reward exactly once, as
    // when the watched time goes from 4.99 to 5.01 seconds. It stands before the close check, so a
    // close in that same frame still comes after the reward.
    if (m_Kind == Kind::RewardedVideo && hasEnded() && !hadEnded) m_OnEvent(AdEvent::Rewarded);
    Redraw();

    if (m_IsCloseClicked || Input::WasKeyPressed(Key::Escape)) {
        m_OnEvent(AdEvent::Closed);
        Destroy(&object());
    }
}

void SampleAdCard::Redraw() {
    const bool isVideo = m_Kind == Kind::RewardedVideo;
    // Rounding up keeps "0" off the screen: with 4.2 of 5 seconds watched, 0.8 remains and the
    // text is "1".
    m_Countdown->SetText(hasEnded() ? "" : std::to_string(static_cast<int>(std::ceil(duration() - m_Watched))));
    // The card may stay open past its end, so the share is capped: 6 of 3 seconds would give 2.
    m_Progress->SetFillAmount(std::min(m_Watched / duration(), 1.0F));
    m_EndMark->SetActive(hasEnded());
    m_KeepWatchingHint->SetActive(isVideo && !hasEnded());
    m_RewardEarnedHint->SetActive(isVideo && hasEnded());
    m_CloseAnyTimeHint->SetActive(!isVideo);
    // Tweens stand still with the game.
    m_Rays->SetLocalEulerAngles({0, 0, m_Watched * RAY_DEGREES_PER_SECOND});
    m_Product->SetLocalEulerAngles({0, 0, SWAY_DEGREES * std::sin(m_Watched * SWAY_RADIANS_PER_SECOND)});
}

}  // namespace Zeb::Platform
