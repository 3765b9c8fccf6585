/*
 * Swings the knife as a timeline of strokes and casts a cut at the bottom of each. ChangeState
 * picks a mode, Enter stops the running swing and lifts the knife, and StartSwing builds the next
 * one, which either repeats for ever or leads on to another state. The stroke number m_KnifeCount
 * goes with each cast, so that the two strokes of a tap can be told from separate ones.
 * AddTouchTime fills a gauge that starts fast cutting when full, and ReduceTouchTime drains it
 * until StopAutoFastCut leads back to slow cutting.
 */
#include "gameplay/cutting/KnifeControl.h"

#include "core/events/EventSystem.h"
#include "engine/system/Clock.h"
#include "engine/system/EngineLog.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/events/Pointer.h"
#include "gameplay/cutting/RaycastCutControl.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/audio/SoundControl.h"
#include "services/rating/RateMgr.h"
#include "tables/game/GuideId.h"
#include "tutorial/GuideMgr.h"

namespace Zeb {
namespace {

constexpr int STROKES_PER_TAP = 2;
constexpr float FAST_DRAIN_PER_SECOND = 2;

/// The short way from one angle to another, in degrees.
float TurnBetween(float from, float to) {
    // Adding 180 before the wrap and taking it off after gives a signed turn of at most half a
    // circle: from 350 to 10 is -160, wrapped to 200, so 20 and not -340.
    return Wrap(to - from + 180, 360) - 180;
}

}  // namespace

/// One stroke: a pause, the way down, what happens at the bottom, and the way up.
struct KnifeControl::Swing {
    float pause;
    float secondsEachWay;
    Ease down;
    Ease up;
    void (KnifeControl::*atBottom)();
};

void KnifeControl::Describe(Fields<KnifeControl>& fields) {
    fields.Add("m_RotationHigh", &KnifeControl::m_RotationHigh);
    fields.Add("m_RotationLow", &KnifeControl::m_RotationLow);
    fields.Add("m_KnifeRootTransform", &KnifeControl::m_KnifeRootTransform);
    fields.Add("m_FastCutDelay", &KnifeControl::m_FastCutDelay);
    fields.Add("m_FastCutDuration", &KnifeControl::m_FastCutDuration);
    fields.Add("m_SlowCutDuration", &KnifeControl::m_SlowCutDuration);
    fields.Add("m_DaoList", &KnifeControl::m_DaoList);
}

KnifeControl* KnifeControl::S() {
    // Relies on Awake having set m_Instance by the time AddComponent returns.
    if (!m_Instance) SceneObject::Create("KnifeControl").AddComponent<KnifeControl>();
    return m_Instance;
}

void KnifeControl::Awake() {
    m_Instance = this;
}

void KnifeControl::InitMgr() {
    // Until the first tutorial is done the knife neither swings nor hears taps from here;
    // GuideFinish starts both later.
    if (GuideMgr::IsGuideFinish(GuideId::FIRST_CUTS)) {
        ListenForTaps(true);
        ChangeState(CutType::AutoSlowCut);
    }
    ChangeDao();
    EventSystem::S()->Register(EventID::AutoSpeedBuff, Bind(this, &KnifeControl::FastCut));
    EventSystem::S()->Register(EventID::UseWeapon, Bind(this, &KnifeControl::ChangeDao));
    EventSystem::S()->Register(EventID::CriticalState, Bind(this, &KnifeControl::ForecAdCritical));
}

void KnifeControl::UseWeapon(int daoNumber) {
    int number = 0;
    // Weapon numbers count from 1, so 2 shows the second entry; a number outside the list hides
    // them all.
    for (SceneObject* weapon : m_DaoList) weapon->SetActive(++number == daoNumber);
}

void KnifeControl::ChangeDao() {
    UseWeapon(PlayerInfoMgr::data()->GetUseWeaponId());
}

void KnifeControl::ListenForTaps(bool listen) {
    // The tutorial hands the knife over more than once, and a tap must still count once.
    Pointer::onTouchUp() -= Bind(this, &KnifeControl::On_TouchUp);
    if (listen) Pointer::onTouchUp() += Bind(this, &KnifeControl::On_TouchUp);
}

void KnifeControl::On_TouchUp(const Gesture& gesture) {
    if (!gesture.isOverUI && m_CanTap) ChangeState(CutType::TapCut);
}

void KnifeControl::FastCut(int /*key*/, const EventArgs& args) {
    if (args.empty()) return;
    m_ADAutoFastCut = args.Get<bool>(0);
    // Runs for both values. When the buff ends, the turn back to the top started here leads on to
    // slow cutting; when it begins, AutoFastCut kills that turn at once.
    StopAutoFastCut();
    if (m_ADAutoFastCut) {
        m_CurrentTapCount = 0;
        ChangeState(CutType::AutoFastCut);
    } else {
        RateMgr::OpenPanelUnlessRated();
    }
}

void KnifeControl::ForecAdCritical(int /*key*/, const EventArgs& args) {
    if (args.empty()) return;
    m_ADCritical = args.Get<bool>(0);
    if (!m_ADCritical) RateMgr::OpenPanelUnlessRated();
}

void KnifeControl::GuideStop() {
    ChangeState(CutType::GuideStop);
    ListenForTaps(false);
}

void KnifeControl::GuideTap() {
    ChangeState(CutType::GuideTap);
}

void KnifeControl::GuideFinish() {
    ListenForTaps(true);
    ChangeState(CutType::TapCut);
}

void KnifeControl::ChangeState(CutType type) {
    // Enter and StartSwing use the root unchecked, so without one no state is entered.
    if (!m_KnifeRootTransform) return;
    switch (type) {
        case CutType::AutoSlowCut: return AutoSlowCut();
        case CutType::AutoFastCut: return AutoFastCut();
        case CutType::TapCut: return TapCut();
        case CutType::GuideTap: return GuideTapCut();
        case CutType::GuideStop: return GuideForceStop();
    }
}

void KnifeControl::AutoSlowCut() {
    Enter(CutType::AutoSlowCut);
    // Read once on entry, so a changed speed shows only when this state is entered again.
    const float pause = PlayerInfoMgr::data()->GetUpgradeInfoHelper()->AutoCutSpeed();
    StartSwing({pause, m_SlowCutDuration, Ease::InCirc, Ease::OutExpo, &KnifeControl::CutAsNewStroke});
    m_CutSequence.Forever();
}

void KnifeControl::AutoFastCut() {
    Enter(CutType::AutoFastCut);
    m_AutoFastCut = true;
    StartSwing({m_FastCutDelay, m_FastCutDuration, Ease::InCirc, Ease::InCirc, &KnifeControl::CutAsNewStroke});
    m_CutSequence.Forever();
}

void KnifeControl::TapCut() {
    // A tap does not break into fast cutting. The type stays AutoFastCut while StopAutoFastCut
    // turns the knife back, so taps start no swing until that turn ends.
    if (m_CurretType != CutType::AutoFastCut) SwingTwice(CutType::TapCut, CutType::AutoSlowCut);
}

void KnifeControl::GuideTapCut() {
    SwingTwice(CutType::GuideTap, CutType::GuideStop);
}

void KnifeControl::GuideForceStop() {
    Enter(CutType::GuideStop);
}

void KnifeControl::Enter(CutType type) {
    m_CurretType = type;
    // Killed before the angle is set, or the old swing would go on turning the knife.
    m_CutSequence.Kill();
    m_KnifeRootTransform->SetLocalEulerAngles(m_RotationHigh);
}

void KnifeControl::SwingTwice(CutType type, CutType next) {
    Enter(type);
    // Raised once for both strokes, which is why Cut and not CutAsNewStroke sits at the bottom:
    // from 7, a tap casts twice as 8, while two automatic strokes would cast as 8 and 9.
    ++m_KnifeCount;
    StartSwing({m_FastCutDelay, m_FastCutDuration, Ease::Linear, Ease::Linear, &KnifeControl::Cut});
    m_CutSequence.Repeat(STROKES_PER_TAP).WhenDone(Bind(this, &KnifeControl::ChangeState, next));
}

// Leaves the timeline playing once; the caller adds the repeats. The old one must already have
// been killed by Enter.
void KnifeControl::StartSwing(const Swing& swing) {
    Transform& root = *m_KnifeRootTransform;
    m_CutSequence = Tweens::NewTimeline()
                        .Wait(swing.pause)
                        .Then(Tweens::RotateLocal(root, m_RotationLow, swing.secondsEachWay)
                                  .Eased(swing.down)
                                  .WhenDone(Bind(this, swing.atBottom)))
                        .Then(Tweens::RotateLocal(root, m_RotationHigh, swing.secondsEachWay).Eased(swing.up));
}

void KnifeControl::Cut() {
    // A fault in whatever hears of the cut would otherwise end the swing, and with it the player's income.
    Guarded([this] { RaycastCutControl::S()->RaycastToCut(m_KnifeCount); });
    // Outside the guard, so the stroke is heard even when the cast fails.
    SoundControl::S()->PlayCutSound();
}

void KnifeControl::CutAsNewStroke() {
    ++m_KnifeCount;
    Cut();
}

void KnifeControl::StopAutoFastCut() {
    m_CutSequence.Kill();
    m_CanTap = true;
    m_AutoFastCut = false;
    if (!m_KnifeRootTransform) return;

    const float wholeWay = TurnBetween(m_RotationLow.z, m_RotationHigh.z);
    const float wayLeft = TurnBetween(m_KnifeRootTransform->localEulerAngles().z, m_RotationHigh.z);
    // Scales the time by the way left, so the return keeps the same average speed: with low at 0,
    // high at 60 and the knife at 15, it takes 45 / 60 of m_FastCutDuration. Equal angles would
    // divide by zero, hence the check.
    const float seconds = wholeWay == 0 ? 0 : m_FastCutDuration * Clamp01(wayLeft / wholeWay);
    m_CutSequence = Tweens::RotateLocal(*m_KnifeRootTransform, m_RotationHigh, seconds)
                        .Eased(Ease::OutExpo)
                        .WhenDone(Bind(this, &KnifeControl::ChangeState, CutType::AutoSlowCut));
}

void KnifeControl::AddTouchTime() {
    m_CurrentTapCount = std::min(m_CurrentTapCount + 1, m_MaxTapCount);
    // The comparison is exact because std::min returns the maximum itself: with a maximum of 10, a
    // gauge of 9.4 becomes 10, not 10.4.
    const bool isFull = m_CurrentTapCount == m_MaxTapCount;
    // Taps stay off until StopAutoFastCut turns them on again.
    if (isFull) m_CanTap = false;
    ChangeState(isFull ? CutType::AutoFastCut : CutType::TapCut);
}

void KnifeControl::ReduceTouchTime() {
    // During the buff the gauge is left alone, as an empty one would end fast cutting.
    if (m_CurrentTapCount <= 0 || m_ADAutoFastCut) return;
    // Meant for one call a frame, as it takes off that frame's time: a full gauge of 10 lasts 5
    // seconds of fast cutting, or 10 seconds otherwise.
    const float drained = Clock::deltaTime() * (m_AutoFastCut ? FAST_DRAIN_PER_SECOND : 1);
    m_CurrentTapCount = std::max(m_CurrentTapCount - drained, 0.0F);
    if (m_AutoFastCut && m_CurrentTapCount == 0) StopAutoFastCut();
}

}  // namespace Zeb
