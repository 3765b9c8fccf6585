/*
 * Holds geometry that is filled at construction and has no setters. The spans it gives out point
 * into its own vectors, so they must not outlive the mesh.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Vertex.h"

namespace Zeb::Engine {

struct MeshData;

/// Triangles whose front faces wind anticlockwise.
class Mesh final : public Asset {
public:
    explicit Mesh(const MeshData& data);

    std::span<const Vertex> vertices() const { return m_Vertices; }
    std::span<const VertexIndex> indices() const { return m_Indices; }
    const Bounds& bounds() const { return m_Bounds; }

private:
    std::vector<Vertex> m_Vertices;
    std::vector<VertexIndex> m_Indices;
    Bounds m_Bounds;
};

}  // namespace Zeb::Engine
