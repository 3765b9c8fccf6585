#pragma once

#include "core/Prelude.h"
#include "engine/render/Camera.h"

/// These place a widget where a point of the screen, or of the 3D scene, shows on the canvas.
namespace Zeb::GameExtensions {

/// Moves the target there, and gives its local position with z = 0.
Vec3 GetScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 screenPoint,
                                  Transform& uiTarget);
/// These two also put the target on the plane of its parent.
void ScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 screenPoint,
                               Transform& uiTarget);
void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 scenePoint, Transform& uiTarget);

}  // namespace Zeb::GameExtensions
