#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

/// Switches a whole tree of objects, the inactive ones too.
class UITools {
public:
    /// The UI camera draws the first of these layers and not the second.
    static constexpr int SHOWN_LAYER = 5;
    static constexpr int HIDDEN_LAYER = 10;

    static void SetGameObjectLayer(SceneObject& root, int layer);
    static void SetGraphicRaycasterState(SceneObject& root, bool state);
    static void SetCanvasState(SceneObject& root, bool state);
};

}  // namespace Zeb
