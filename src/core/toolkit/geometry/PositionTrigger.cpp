#include "core/toolkit/geometry/PositionTrigger.h"

#include <utility>

namespace Zeb {

void PositionTrigger::Init(Vec3 initTriggerPos, TargetPositionGetter positionGetter, OnTriggerActive callBack,
                           DirMode dirMode) {
    m_TriggerPosition = initTriggerPos;
    m_PositionGetter = std::move(positionGetter);
    m_OnTriggerActive = std::move(callBack);
    m_DirMode = dirMode;
}

void PositionTrigger::Update() {
    if (!m_PositionGetter || !m_OnTriggerActive) return;
    const Vec3 target = m_PositionGetter();
    while (IsPassTrigger(target)) {
        // Judged by the position, since far from the origin a small step is lost to rounding.
        const float before = m_TriggerPosition[Axis()];
        AddTriggerOffset(m_OnTriggerActive());
        if (m_TriggerPosition[Axis()] <= before) return;
    }
}

}  // namespace Zeb
