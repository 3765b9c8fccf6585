#pragma once

#include <map>
#include <span>
#include <string>

#include "core/actor/AbstractCom.h"
#include "core/singleton/TSingleton.h"
#include "engine/render/Shader.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {

/// Holds the resources that stay for the whole run, and knows the shaders among them by name.
class ResHolder final : public TSingleton<ResHolder> {
public:
    ResLoader& loader() const { return *m_Loader; }
    /// Queues the name on that loader.
    bool AddRes(std::string_view name) { return m_Loader->Add2Load(name); }

    /// An added shader, else a built-in one, else null.
    AssetRef<Shader> FindShader(std::string_view name) const;
    /// Loads these resources in the background, and adds each as a shader.
    void LoadAllShader(std::span<const std::string> names);
    void AddShader(const AssetRef<Shader>& shader);

private:
    void OnShaderLoaded(bool success, const IRes* res);

    Pooled<ResLoader> m_Loader{ResLoader::Allocate("ResHolder")};
    std::map<std::string, AssetRef<Shader>, std::less<>> m_ShaderMap;
};

/// Loads, during start-up, whatever has been queued on the `ResHolder`.
class CommonResModule final : public AbstractModule {
    void OnComAwake() override { ResHolder::S()->loader().LoadSync(); }
};

}  // namespace Zeb
