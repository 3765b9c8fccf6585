/*
 * Starts a timer at each activation that switches the object off, and cancels it if the object is
 * disabled sooner.
 */
#include "gameplay/toolkit/AutoDisableBehaviour.h"

#include "core/time/Timer.h"

namespace Zeb {

void AutoDisableBehaviour::Describe(Fields<AutoDisableBehaviour>& fields) {
    fields.Add("m_DelayTime", &AutoDisableBehaviour::m_DelayTime);
}

void AutoDisableBehaviour::OnEnable() {
    if (m_DelayTime <= 0) return;
    m_TimeItemID = Timer::S()->Post2Scale(Bind(&object(), &SceneObject::SetActive, false), m_DelayTime);
}

void AutoDisableBehaviour::OnDisable() {
    // Resetting the id keeps a later disable from cancelling the same timer again.
    Timer::Cancel(std::exchange(m_TimeItemID, -1));
}

}  // namespace Zeb
