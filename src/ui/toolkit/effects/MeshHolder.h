#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/render/Mesh.h"

namespace Zeb {

/// Meshes that load together and are found by name.
class MeshHolder final : public SettingsAsset {
public:
    static void Describe(Fields<MeshHolder>& fields) { fields.Add("m_MeshList", &MeshHolder::m_MeshList); }

    bool isEmpty() const { return m_MeshList.empty(); }
    /// Null when there is none of that name.
    AssetRef<Mesh> Find(std::string_view meshName) const;
    /// Ignores null, and a name that is there already.
    void AddMesh(AssetRef<Mesh> mesh);
    void ClearAllMesh() { m_MeshList.clear(); }

private:
    std::vector<AssetRef<Mesh>> m_MeshList;
};

}  // namespace Zeb
