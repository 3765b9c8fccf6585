/*
 * Three small components that move or turn an object: one follows a target after the frame's
 * updates, one spins through an endless tween, and one steps forwards every frame.
 */
#include "gameplay/toolkit/Movers.h"

#include "engine/tween/Tweens.h"

namespace Zeb {

void FollowTarget::Describe(Fields<FollowTarget>& fields) {
    fields.Add("m_Target", &FollowTarget::m_Target);
    fields.Add("m_Offset", &FollowTarget::m_Offset);
    fields.Add("m_Axis", &FollowTarget::m_Axis);
    fields.Add("m_LookAtTarget", &FollowTarget::m_LookAtTarget);
}

void FollowTarget::setTarget(Transform* target) {
    m_Target = target;
    LateUpdate();
}

void FollowTarget::LateUpdate() {
    if (!m_Target) return;
    // With an axis of (1, 0, 1) a target at (3, 5, 2) counts as (3, 0, 2), so its height is
    // ignored.
    const Vec3 followed = m_Target->position() * m_Axis;
    transform().SetPosition(followed + m_Offset);
    // With no offset the object stands on the very point it would look at, which gives no
    // direction.
    if (m_LookAtTarget && m_Offset != Vec3(0)) transform().LookAt(followed);
}

void RotateForever::Describe(Fields<RotateForever>& fields) {
    fields.Add("m_object", &RotateForever::m_object);
    fields.Add("m_Duration", &RotateForever::m_Duration);
}

void RotateForever::OnEnable() {
    // Enabling the object again replaces the old spin instead of adding a second one.
    m_Spin.Kill();
    m_Spin = Tweens::Spin(m_object ? *m_object : transform(), {0, 0, -360}, m_Duration).Eased(Ease::Linear).Forever();
}

void ObjectMove::Describe(Fields<ObjectMove>& fields) {
    fields.Add("speed", &ObjectMove::speed);
}

void ObjectMove::Update() {
    constexpr float SECONDS_PER_FRAME = 0.02F;
    // The step ignores the frame's real length: a speed of 5 moves 0.1 units each frame.
    transform().SetPosition(transform().position() +
                            transform().TransformDirection(AXIS_Z) * (speed * SECONDS_PER_FRAME));
}

}  // namespace Zeb
