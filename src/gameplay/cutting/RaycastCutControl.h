#pragma once

#include <vector>

#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

/// Finds what lies under the blade, by rays straight down from every other blade point, and cuts or opens it.
class RaycastCutControl final : public TMonoSingleton<RaycastCutControl> {
public:
    static void Describe(Fields<RaycastCutControl>& fields);

    /// Acts on the first item that a ray meets.
    void RaycastToCut(int knifeCount);
    /// Whether the ray from that point met a fruit or a box.
    bool RayCast(int pointIndex, int knifeCount);
    /// Whether a fruit lies under that point.
    bool GuideRayCast(int pointIndex) const;

private:
    void Awake() override;
    void ProbeForFirstFruit();
    SceneObject* ObjectUnder(int pointIndex) const;

    std::vector<Handle<Transform>> m_RayCastTransformList;
    int m_TimerID = -1;
};

}  // namespace Zeb
