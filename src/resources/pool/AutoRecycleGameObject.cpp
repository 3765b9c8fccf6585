/*
 * Starts a timer whenever the component is enabled and gives the object back to the shared pools
 * when it fires.
 */
#include "resources/pool/AutoRecycleGameObject.h"

#include "core/time/Timer.h"
#include "resources/pool/GameObjectPoolMgr.h"

namespace Zeb {

void AutoRecycleGameObject::Describe(Fields<AutoRecycleGameObject>& fields) {
    fields.Add("m_DelayTime", &AutoRecycleGameObject::m_DelayTime);
}

void AutoRecycleGameObject::CancelTimer() {
    // Leaves -1, the mark for no timer, so a repeated call does not cancel an old id again.
    Timer::Cancel(std::exchange(m_Timer, -1));
}

void AutoRecycleGameObject::OnEnable() {
    CancelTimer();
    m_Timer = Timer::S()->Post2Scale(Bind(this, &AutoRecycleGameObject::OnTimerTick), m_DelayTime);
}

void AutoRecycleGameObject::OnTimerTick() {
    CancelTimer();
    GameObjectPoolMgr::S()->Recycle(&object());
}

}  // namespace Zeb
