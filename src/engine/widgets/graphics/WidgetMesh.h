#pragma once

#include <vector>

#include "engine/render/Vertex.h"

namespace Zeb::Engine {

/// The triangles of one graphic, in its own space.
struct WidgetMesh {
    std::vector<Vertex> vertices;
    std::vector<VertexIndex> indices;

    void Clear();
    void AddVertex(Vec3 position, Vec2 uv, const Color& color = Color::White());
    void AddTriangle(VertexIndex a, VertexIndex b, VertexIndex c);
    /// Adds the corners bottom left, top left, top right and bottom right as the triangles 0 1 2 and 2 3 0.
    /// They are like `model` in all but their place and texture coordinates.
    void AddQuad(const Rect& box, const Rect& uv, Vertex model = {});
    /// Three vertices for each triangle, so six for a quad.
    std::vector<Vertex> TriangleStream() const;
};

}  // namespace Zeb::Engine
