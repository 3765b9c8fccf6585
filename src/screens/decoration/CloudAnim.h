#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

/// Drifts its object across a rectangle on a wave, and at the far side starts it on a new path.
class CloudAnim final : public Component {
public:
    static void Describe(Fields<CloudAnim>& fields);

private:
    void Awake() override;
    void Update() override;

    void RandomPath(bool keepPosition);

    /// In the parent's space.
    Rect m_Rect;
    /// The top speed, if it is above the lowest.
    float m_SpeedX = 10;
    /// The height of the wave.
    float m_R = 5;
    float m_BaseY = 0;
    float m_CurrentSpeed = 0;
    Vec3 m_OriPosition{};
};

}  // namespace Zeb
