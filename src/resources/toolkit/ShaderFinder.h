#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

namespace ShaderFinder {

/// By the shader's own name: one that the `ResHolder` holds, else a built-in one, else null.
AssetRef<Shader> FindShader(std::string_view name);
/// By the name of a resource that is loaded already. A missing or unsupported shader is logged as an error.
AssetRef<Shader> FindShaderByFileName(std::string_view name);

}  // namespace ShaderFinder

/// Markers for scenes to place; they do nothing.
class MyShaderFinder final : public Component {};
class CustomShaderFinder final : public Component {};

}  // namespace Zeb

/// Swaps the shader that a material brought along in its bundle for the built-in one of the same name.
class MySFinder final : public Zeb::Component {
    void Start() override;
};
