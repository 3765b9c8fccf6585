/*
 * Converts mesh data into the engine's own vertex layout and measures the bounding box once, from
 * the converted vertices.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/PackedFormats.h"

namespace Zeb::Engine {

Mesh::Mesh(const MeshData& data) : m_Indices(data.indices) {
    m_Vertices.reserve(data.vertices.size());
    for (const MeshVertex& vertex : data.vertices) {
        m_Vertices.push_back({vertex.position, vertex.uv, vertex.color, vertex.normal});
    }
    m_Bounds = BoundsOf(m_Vertices);
}

}  // namespace Zeb::Engine
