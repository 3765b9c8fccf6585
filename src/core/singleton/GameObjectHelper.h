#pragma once

#include <span>
#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb::GameObjectHelper {

/// The object at a path such as "[Tools]/Timer", from the top of the scene; null when there is none. With `build` the
/// missing objects are made, and with `dontDestroy` a top object made that way survives scene loads.
SceneObject* FindGameObject(std::string_view path, bool build, bool dontDestroy);

/// The same below `root`, or from the top of the scene when that is null.
SceneObject* FindGameObject(SceneObject* root, std::span<const std::string_view> subPath, bool build, bool dontDestroy);

/// Puts the object and everything below it, active or not, on that layer.
void SetGameObjectLayer(SceneObject& root, int layer);

}  // namespace Zeb::GameObjectHelper
