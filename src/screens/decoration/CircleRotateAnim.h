#pragma once

#include "core/Run.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/events/PointerEvent.h"

namespace Zeb {

/// When its object is pressed, sets a target swaying, less and less until it rests.
class CircleRotateAnim final : public Component, public PressHandler {
public:
    static void Describe(Fields<CircleRotateAnim>& fields);

    void OnPointerDown(const PointerEvent& /*event*/) override { StartAction(); }
    void StartAction();

    Run<> OnFinish;

private:
    void OnEnable() override;

    Task Sway(float amplitude, float decay);

    float m_MaxOffsetAngle = 45;
    /// The degrees of amplitude lost in a second.
    float m_DecalFactor = 10;
    /// How fast it goes to and fro: 360 is once a second.
    float m_RotateSpeed = 10;
    /// Varies the amplitude and the decay from press to press.
    bool m_RandomDecalFactor = false;
    Handle<Transform> m_Target;
    /// How far the sway has turned the target just now.
    float m_PreRotateAngle = 0;
};

}  // namespace Zeb
