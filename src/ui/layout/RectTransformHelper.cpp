/*
 * Projects two opposite corners of a widget's world rectangle through the UI camera and drops the
 * depth.
 */
#include "ui/layout/RectTransformHelper.h"

#include "engine/render/Camera.h"
#include "ui/panels/UIMgr.h"

namespace Zeb::RectTransformHelper {

std::array<Vec2, 2> GetRectTransformViewPort(const RectTransform& widget) {
    const Camera& camera = UIMgr::S()->uiCamera();
    const auto corners = widget.worldCorners();
    return {Vec2(camera.WorldToViewportPoint(corners[0])), Vec2(camera.WorldToViewportPoint(corners[2]))};
}

}  // namespace Zeb::RectTransformHelper
