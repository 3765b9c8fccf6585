/*
 * Works out each frame where the widget's edges lie in the root canvas and hands them to the
 * material of each particle system below it, whose shader does the cutting. The widget's position
 * goes from world to screen to canvas units. When that fails, edges and materials keep their last
 * values.
 */
#include "ui/toolkit/effects/EffectMask.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

/// The root canvas is centred on the world's origin, at this scale.
constexpr float LAYOUT_UNITS_PER_WORLD_UNIT = 100;

}  // namespace

void EffectMask::LateUpdate() {
    const Camera& camera = UIMgr::S()->uiCamera();
    const RectTransform& canvas = UIMgr::S()->uiRoot()->rootCanvas()->rectTransform();
    const auto origin = canvas.ScreenToLocal(camera.WorldToScreenPoint(transform().position()), &camera);
    if (!origin) return;

    // The rect is measured from the widget's own position: x -50 with the widget at 200 puts
    // `minX` at 150, which the shader gets as 1.5.
    const Rect own = rectTransform().rect();
    minX = own.x + origin->x;
    minY = own.y + origin->y;
    maxX = minX + own.width;
    maxY = minY + own.height;
    for (ParticleSystem* particles : object().GetComponentsInChildren<ParticleSystem>()) {
        Material& material = particles->material();
        material.SetFloat("_MinX", minX / LAYOUT_UNITS_PER_WORLD_UNIT);
        material.SetFloat("_MinY", minY / LAYOUT_UNITS_PER_WORLD_UNIT);
        material.SetFloat("_MaxX", maxX / LAYOUT_UNITS_PER_WORLD_UNIT);
        material.SetFloat("_MaxY", maxY / LAYOUT_UNITS_PER_WORLD_UNIT);
    }
}

}  // namespace Zeb
