#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

/// Switches a whole tree of objects, the inactive ones too.
class UITools {
public:
    static void SetGameObjectLayer(SceneObject& root, int layer);
    static void SetGraphicRaycasterState(SceneObject& root, bool state);
    static void SetCanvasState(SceneObject& root, bool state);
};

}  // namespace Zeb
