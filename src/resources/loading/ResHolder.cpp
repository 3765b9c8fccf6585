/*
 * Fills a map of shaders by name from resources loaded in the background, and looks there before
 * asking the engine for a shader.
 */
#include "resources/loading/ResHolder.h"

#include "core/log/Log.h"

namespace Zeb {

AssetRef<Shader> ResHolder::FindShader(std::string_view name) const {
    const auto added = m_ShaderMap.find(name);
    return added == m_ShaderMap.end() ? Shader::Find(name) : added->second;
}

void ResHolder::LoadAllShader(std::span<const std::string> names) {
    for (const std::string& name : names) m_Loader->Add2Load(name, Bind(this, &ResHolder::OnShaderLoaded));
    m_Loader->LoadAsync();
}

void ResHolder::AddShader(const AssetRef<Shader>& shader) {
    if (!shader) return;
    // The first shader added under a name stays; a later one is dropped with a warning.
    if (!m_ShaderMap.emplace(shader->shaderName(), shader).second) {
        Log::w("Already all Shader:{0}", shader->shaderName());
    }
}

void ResHolder::OnShaderLoaded(bool success, const IRes* res) {
    if (success) AddShader(res->asset<Shader>());
}

}  // namespace Zeb
