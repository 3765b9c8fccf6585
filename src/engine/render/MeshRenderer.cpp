/*
 * Fills in a draw item from a mesh; without a mesh, or with one out of view, nothing is added.
 */
#include "engine/render/MeshRenderer.h"

namespace Zeb::Engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("mesh", &MeshRenderer::m_Mesh);
    fields.Add("texture", &MeshRenderer::m_Texture);
}

Bounds MeshRenderer::bounds() const {
    return (m_Mesh ? m_Mesh->bounds() : Bounds{}).Transformed(transform().localToWorld());
}

void MeshRenderer::Draw(DrawList& list, DrawItem item) {
    if (!m_Mesh || !list.Sees(m_Mesh->bounds(), item.transform)) {
        return;
    }
    item.vertices = m_Mesh->vertices();
    item.indices = m_Mesh->indices();
    item.texture = m_Texture.get();
    // Replaces the distance that Submit measured from the object's origin, since a mesh's centre
    // may lie far from it.
    item.distance = list.DistanceTo(item.transform * Vec4(m_Mesh->bounds().center(), 1));
    list.Add(item);
}

}  // namespace Zeb::Engine
