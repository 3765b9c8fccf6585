#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

/// Sets the target frame rate, and shows the mean of the real one at the top left of the screen.
class ShowFPS final : public Component {
public:
    static void Describe(Fields<ShowFPS>& fields);

    float fps() const { return m_FPS; }

private:
    void Start() override;
    void Update() override;
    void OnGUI() override;

    float fpsMeasuringDelta = 2;
    int TargetFrame = 60;
    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;
};

}  // namespace Zeb
