#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/system/Math.h"

namespace Zeb {

/// A mark on one axis that fires when a target reaches it, and then moves on ahead.
class PositionTrigger {
public:
    enum class DirMode { X, Y, Z };
    using TargetPositionGetter = std::function<Vec3()>;
    /// Returns how far the mark moves on.
    using OnTriggerActive = std::function<float()>;

    void Init(Vec3 initTriggerPos, TargetPositionGetter positionGetter, OnTriggerActive callBack, DirMode dirMode);
    bool IsPassTrigger(Vec3 targetPosition) const { return targetPosition[Axis()] >= m_TriggerPosition[Axis()]; }
    void AddTriggerOffset(float value) { m_TriggerPosition[Axis()] += value; }

    /// Fires once for every step that the target has passed; a step that gains no ground fires only once.
    void Update();

private:
    int Axis() const { return static_cast<int>(m_DirMode); }

    Vec3 m_TriggerPosition{};
    DirMode m_DirMode = DirMode::X;
    TargetPositionGetter m_PositionGetter;
    OnTriggerActive m_OnTriggerActive;
};

}  // namespace Zeb
