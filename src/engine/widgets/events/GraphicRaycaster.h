#pragma once

#include <vector>

#include "engine/widgets/RectTransform.h"

namespace Zeb::Engine {

/// Lets the canvas on its object take the pointer. A canvas inside that one needs a raycaster of its own.
class GraphicRaycaster final : public Widget {
public:
    /// Appends the objects of this canvas's graphics at a screen point, the topmost first. It answers even while
    /// disabled, which only keeps the pointer's own events away.
    void Raycast(Vec2 screenPoint, std::vector<SceneObject*>& hits) const;

    /// The topmost object at a screen point over all enabled raycasters; null when there is none.
    static SceneObject* TopmostAt(Vec2 screenPoint);
};

}  // namespace Zeb::Engine
