#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

/// Returns its object to the shared pool of its name once it has been active for a while.
class AutoRecycleGameObject final : public Component {
public:
    static void Describe(Fields<AutoRecycleGameObject>& fields);

    void CancelTimer();

private:
    void OnEnable() override;
    void OnDisable() override { CancelTimer(); }
    void OnTimerTick();

    /// In seconds of game time.
    float m_DelayTime = 1;
    int m_Timer = -1;
};

}  // namespace Zeb
