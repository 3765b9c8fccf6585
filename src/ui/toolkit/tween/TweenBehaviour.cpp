/*
 * Plays a move set up in a template, either from Start or when other code calls StartAnim. The
 * start point is settled once, before the first move, and the tween is kept in m_Tweener so that
 * StopAnim can kill it.
 */
#include "ui/toolkit/tween/TweenBehaviour.h"

#include "engine/tween/Tweens.h"

namespace Zeb {

void TweenBehaviour::Describe(Fields<TweenBehaviour>& fields) {
    fields.Add("m_AutoPlayOnStart", &TweenBehaviour::m_AutoPlayOnStart);
    fields.Add("m_IsLoop", &TweenBehaviour::m_IsLoop);
}

void TweenBehaviour::Start() {
    // Passing 0 leaves the delay to the template's own setting.
    if (m_AutoPlayOnStart) StartAnim(0);
}

void PositionTweenBehaviour::Describe(Fields<PositionTweenBehaviour>& fields) {
    fields.Inherit<TweenBehaviour>();
    fields.Add("m_DelayTime", &PositionTweenBehaviour::m_DelayTime);
    fields.Add("m_IsLocalPosition", &PositionTweenBehaviour::m_IsLocalPosition);
    fields.Add("m_AutoSyncStartPosition", &PositionTweenBehaviour::m_AutoSyncStartPosition);
    fields.Add("m_AdjustStartPosition", &PositionTweenBehaviour::m_AdjustStartPosition);
    fields.Add("m_StartPos", &PositionTweenBehaviour::m_StartPos);
    fields.Add("m_EndPosition", &PositionTweenBehaviour::m_EndPosition);
    fields.Add("m_Duration", &PositionTweenBehaviour::m_Duration);
    fields.Add("m_EaseMode", &PositionTweenBehaviour::m_EaseMode);
    fields.Add("m_V0", &PositionTweenBehaviour::m_V0);
    fields.Add("m_V1", &PositionTweenBehaviour::m_V1);
}

void PositionTweenBehaviour::InitStartPosition() {
    // Awake and StartAnim both call this, but only the first call may read the position. Later
    // ones would take a point the object has already moved to, or overwrite one given to
    // setStartPos.
    if (std::exchange(m_HasInit, true) || !m_AutoSyncStartPosition) return;
    m_StartPos = m_IsLocalPosition ? transform().localPosition() : transform().position();
}

void PositionTweenBehaviour::StartAnim(float delayTime) {
    InitStartPosition();
    if (m_IsLocalPosition) {
        if (m_AdjustStartPosition) transform().SetLocalPosition(m_StartPos);
        m_Tweener = Tweens::MoveLocal(transform(), m_EndPosition, m_Duration).Eased(m_EaseMode, m_V0, m_V1);
    } else {
        if (m_AdjustStartPosition) transform().SetPosition(m_StartPos);
        m_Tweener = Tweens::Move(transform(), m_EndPosition, m_Duration).Eased(m_EaseMode);
    }
    // A delay of 0.5 is used as it is; 0 with an m_DelayTime of 2 gives 2, and a negative
    // m_DelayTime counts as 0.
    m_Tweener.Delayed(delayTime > 0 ? delayTime : std::max(m_DelayTime, 0.0F));
}

}  // namespace Zeb
