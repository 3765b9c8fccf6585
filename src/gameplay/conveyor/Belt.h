#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zeb {

/// Carries an object's children towards +z without end. The object itself goes round a short loop, handing each lap
/// on to its children, so that no coordinate grows and the motion is as smooth after a day as after a second.
class Belt {
public:
    /// Goes on from where everything is, at a new speed.
    void Run(SceneObject& root, float loopLength, float loopSeconds);
    /// Also holds across a change of speed.
    void SetPaused(bool paused);
    void Stop() const { m_Motion.Kill(); }

private:
    Tween m_Motion;
    bool m_IsPause = false;
};

}  // namespace Zeb
