/*
 * Collects vertices and the indices that join them into triangles, either one by one or as whole
 * quads.
 */
#include "engine/widgets/graphics/WidgetMesh.h"

namespace Zeb::Engine {

// The vectors keep their capacity, so a rebuild of similar size need not allocate.
void WidgetMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void WidgetMesh::AddVertex(Vec3 position, Vec2 uv, const Color& color) {
    vertices.push_back({.position = position, .uv = uv, .color = Pack(color)});
}

void WidgetMesh::AddTriangle(VertexIndex a, VertexIndex b, VertexIndex c) {
    indices.insert(indices.end(), {a, b, c});
}

void WidgetMesh::AddQuad(const Rect& box, const Rect& uv, Vertex model) {
    // Indices are counted from the vertices already there, so quads can be added one after another
    // to the same mesh.
    const auto first = static_cast<VertexIndex>(vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        model.position = Vec3(box.min() + box.size() * corner, 0);
        model.uv = uv.min() + uv.size() * corner;
        vertices.push_back(model);
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

std::vector<Vertex> WidgetMesh::TriangleStream() const {
    std::vector<Vertex> stream;
    stream.reserve(indices.size());
    // Shared corners are repeated: a lone quad comes out as vertices 0 1 2 2 3 0.
    for (const VertexIndex index : indices) stream.push_back(vertices[index]);
    return stream;
}

}  // namespace Zeb::Engine
