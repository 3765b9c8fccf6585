#pragma once

#include <string>

#include "engine/render/MeshRenderer.h"
#include "resources/loading/ResLoader.h"
#include "ui/toolkit/effects/MeshHolder.h"

namespace Zeb {

/// Gives a renderer meshes by name from a mesh holder. The old mesh stays until the new holder has loaded.
class MeshUpdater final : public Component {
public:
    static void Describe(Fields<MeshUpdater>& fields);

    void SetMesh(std::string holderName, std::string meshName);
    /// Does nothing when the name is not a material's.
    void SetMaterial(std::string_view materialName);

private:
    void Awake() override;
    void LoadMesh();
    void OnHolderLoaded(bool success, IRes* res);
    void ShowMesh();

    Handle<MeshRenderer> m_MeshFilter;
    Handle<Renderer> m_Render;
    bool m_AsyncLoad = false;
    Pooled<ResLoader> m_Loader;
    Pooled<ResLoader> m_PreLoader;
    AssetRef<MeshHolder> m_MeshHolder;
    std::string m_MeshName;
    std::string m_MeshHolderName;
};

}  // namespace Zeb
