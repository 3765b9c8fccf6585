/*
 * Finds what lies under a screen point. HitsOn filters and orders the graphics of one root canvas,
 * nested canvases included. Raycast keeps those of its own canvas, while TopmostAt compares the
 * best hit of each root.
 */
#include "engine/widgets/events/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/PlacedGraphic.h"
#include "engine/widgets/graphics/Graphic.h"

namespace Zeb::Engine {
namespace {

bool IsHit(const PlacedGraphic& placed, Vec2 screenPoint, const Camera* camera) {
    if (!placed.graphic->raycastTarget() || !placed.blocksRaycasts) return false;
    if (placed.clip && !placed.clip->Contains(screenPoint)) return false;
    if (camera && !camera->Shows(placed.canvas->object().layer())) return false;
    const auto local = placed.graphic->rectTransform().ScreenToLocal(screenPoint, camera);
    // A point that cannot be brought into the graphic's space counts as a miss.
    return local && placed.graphic->hitRect().Contains(*local);
}

/// The graphics at a point, the topmost first.
std::vector<PlacedGraphic> HitsOn(const Canvas& root, Vec2 screenPoint) {
    const Camera* camera = root.camera();
    std::vector<PlacedGraphic> hits = PlacedGraphic::AllOn(root);
    std::erase_if(hits, [&](const PlacedGraphic& placed) { return !IsHit(placed, screenPoint, camera); });
    // Graphics of equal order keep their sequence here, and the reversal then puts the later one
    // first: a, b, c with orders 0, 5, 0 sort to a, c, b and end as b, c, a.
    std::ranges::stable_sort(hits, {}, &PlacedGraphic::sortingOrder);
    std::ranges::reverse(hits);
    return hits;
}

bool TakesPointer(const PlacedGraphic& placed) {
    const auto* raycaster = placed.canvas->GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

}  // namespace

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<SceneObject*>& hits) const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    for (const PlacedGraphic& hit : HitsOn(canvas->root(), screenPoint)) {
        if (hit.canvas == canvas) hits.push_back(&hit.graphic->object());
    }
}

SceneObject* GraphicRaycaster::TopmostAt(Vec2 screenPoint) {
    // A drag may leave the screen, and things are parked out there.
    if (!Rect::FromCorners(Vec2(0), Screen::size()).Contains(screenPoint)) return nullptr;
    SceneObject* topmost = nullptr;
    std::pair<int, int> highest;
    for (const Canvas* root : Canvas::Roots()) {
        const auto hits = HitsOn(*root, screenPoint);
        // Graphics on a canvas without an enabled raycaster are passed over, so they do not cover
        // what lies beneath them.
        const auto hit = std::ranges::find_if(hits, TakesPointer);
        if (hit == hits.end()) continue;
        // A root without a camera ranks above those with one; sorting order decides only between
        // equal depths.
        const int depth = root->camera() ? root->camera()->depth() : std::numeric_limits<int>::max();
        const std::pair height(depth, hit->sortingOrder);
        // The check for an earlier find matters because highest starts at (0, 0), which would beat
        // a camera of negative depth. On a tie the later root wins.
        if (topmost && height < highest) continue;
        topmost = &hit->graphic->object();
        highest = height;
    }
    return topmost;
}

}  // namespace Zeb::Engine
