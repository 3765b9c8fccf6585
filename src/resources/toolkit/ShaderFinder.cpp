/*
 * Finds shaders by name through the resource holder or the resource manager, and has a component
 * that at its start gives renderers the built-in shader of the same name.
 */
#include "resources/toolkit/ShaderFinder.h"

#include "core/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "resources/loading/ResHolder.h"
#include "resources/loading/ResMgr.h"

namespace Zeb::ShaderFinder {

AssetRef<Shader> FindShader(std::string_view name) {
    return ResHolder::S()->FindShader(name);
}

AssetRef<Shader> FindShaderByFileName(std::string_view name) {
    AssetRef<Shader> shader = ResMgr::S()->GetAsset<Shader>(name);
    if (!shader) {
        Log::e("Not Find Shader:{0}", name);
    } else if (!shader->isSupported()) {
        // An unsupported shader is logged but still returned; only a missing one gives null.
        Log::e("Shader Not Support:{0}", name);
    }
    return shader;
}

}  // namespace Zeb::ShaderFinder

void MySFinder::Start() {
    for (Zeb::Renderer* renderer : object().GetComponents<Zeb::Renderer>()) {
        const auto current = renderer->sharedMaterial()->shader();
        const auto builtIn = current ? Zeb::Shader::Find(current->shaderName()) : nullptr;
        // Left alone when there is no built-in match or it is already in use.
        if (builtIn && builtIn != current) renderer->material().SetShader(builtIn);
    }
}
