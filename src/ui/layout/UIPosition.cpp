#include "ui/layout/UIPosition.h"

namespace Zeb::GameExtensions {
namespace {

Vec3 PlaceAtViewportPoint(const Camera& uiCamera, Vec3 viewportPoint, Transform& uiTarget) {
    uiTarget.SetPosition(uiCamera.ViewportToWorldPoint(viewportPoint));
    return {Vec2(uiTarget.localPosition()), 0};
}

}  // namespace

Vec3 GetScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 screenPoint,
                                  Transform& uiTarget) {
    return PlaceAtViewportPoint(uiCamera, sceneCamera.ScreenToViewportPoint(screenPoint), uiTarget);
}

void ScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 screenPoint,
                               Transform& uiTarget) {
    uiTarget.SetLocalPosition(GetScreenPosition2UIPosition(sceneCamera, uiCamera, screenPoint, uiTarget));
}

void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 scenePoint, Transform& uiTarget) {
    uiTarget.SetLocalPosition(PlaceAtViewportPoint(uiCamera, sceneCamera.WorldToViewportPoint(scenePoint), uiTarget));
}

}  // namespace Zeb::GameExtensions
