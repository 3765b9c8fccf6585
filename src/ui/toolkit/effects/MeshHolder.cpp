/*
 * Looks meshes up from front to back, passing over null entries, so the first of a name wins.
 */
#include "ui/toolkit/effects/MeshHolder.h"

#include <algorithm>

namespace Zeb {

AssetRef<Mesh> MeshHolder::Find(std::string_view meshName) const {
    const auto found =
        std::ranges::find_if(m_MeshList, [meshName](const auto& mesh) { return mesh && mesh->name() == meshName; });
    return found != m_MeshList.end() ? *found : nullptr;
}

void MeshHolder::AddMesh(AssetRef<Mesh> mesh) {
    // The name is looked up before the move empties `mesh`.
    if (mesh && !Find(mesh->name())) m_MeshList.push_back(std::move(mesh));
}

}  // namespace Zeb
