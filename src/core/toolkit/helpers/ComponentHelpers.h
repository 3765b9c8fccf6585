#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

/// Helpers that change how a whole tree of objects looks and collides.
namespace Zeb::Helper {

/// Gives the shader to every renderer's own material, leaving particles alone.
void SetShaderRecursively(SceneObject& parent, const std::shared_ptr<Shader>& s);

/// Switches the colliders of the tree's active objects.
void SetCollider(SceneObject& go, bool hasColider);

}  // namespace Zeb::Helper
