/*
 * Walks the objects under an outermost canvas and lists their graphics together with what they
 * inherit. Collect takes its state by value, so what an object changes reaches its own children
 * but not its siblings. The order of the list is the order of the walk, parents first.
 */
#include "engine/widgets/PlacedGraphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/graphics/Graphic.h"

namespace Zeb::Engine {
namespace {

// Scales about the widget's center, which therefore stays put: with the center at x 100 and a
// scale of 0.9, a point at 120 moves to 118. An outer squeeze is already in the state and applies
// after this one.
void Squeeze(const RectTransform& widget, float scale, PlacedGraphic& state) {
    if (scale == 1) return;
    const Vec3 center = widget.TransformPoint({widget.rect().center(), 0});
    const Mat4 toCenter = glm::translate(state.squeeze.value_or(Mat4(1)), center);
    state.squeeze = glm::translate(glm::scale(toCenter, Vec3(scale)), -center);
}

void Collect(const SceneObject& object, PlacedGraphic state, std::vector<PlacedGraphic>& placed) {
    const RectTransform* widget = RectTransform::Of(&object);
    bool masks = false;
    state.graphic = nullptr;
    // The first component is passed over, so the object must have at least one.
    for (const auto& owned : std::span(object.components()).subspan(1)) {
        Component* component = owned.get();
        if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
            // Returning here leaves out the children as well, with any canvases among them.
            if (!canvas->enabled()) return;
            state.canvas = canvas;
            state.sortingOrder = canvas->sortingOrder();
            if (canvas->overrideSorting()) state.clip.reset();
        } else if (!component->isActiveAndEnabled() || !widget) {
            continue;
        } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            state.graphic = graphic;
        } else if (const auto* control = dynamic_cast<const Control*>(component)) {
            Squeeze(*widget, control->pressScale(), state);
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        } else {
            masks = masks || dynamic_cast<const Mask*>(component) != nullptr;
        }
    }

    // The graphic is added only after the loop, so a control or group listed behind it still
    // affects it. The mask comes later still and thus cuts the children but not the graphic on its
    // own object.
    if (state.graphic) placed.push_back(state);
    if (masks) state.clip = state.clip ? state.clip->Intersection(widget->screenRect()) : widget->screenRect();
    for (const auto& child : object.children()) {
        if (child->activeSelf()) Collect(*child, state, placed);
    }
}

}  // namespace

std::vector<PlacedGraphic> PlacedGraphic::AllOn(const Canvas& root) {
    std::vector<PlacedGraphic> placed;
    Collect(root.object(), {}, placed);
    return placed;
}

}  // namespace Zeb::Engine
