#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

/// Deactivates its object a set time after each activation.
class AutoDisableBehaviour final : public Component {
public:
    static void Describe(Fields<AutoDisableBehaviour>& fields);

    /// Seconds of game time; 0 or less means never.
    float delayTime() const { return m_DelayTime; }
    void setDelayTime(float seconds) { m_DelayTime = seconds; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_DelayTime = -1;
    int m_TimeItemID = -1;
};

}  // namespace Zeb
