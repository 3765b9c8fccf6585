/*
 * Makes the four corners of a textured rectangle in the plane z = 0, and finds the box round a set
 * of points.
 */
#include "engine/render/Vertex.h"

namespace Zeb::Engine {

std::array<Vertex, 4> MakeQuad(const Rect& area, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        return Vertex{.position{area.x + area.width * x, area.y + area.height * y, 0},
                      .uv{uv.x + uv.width * x, uv.y + uv.height * y},
                      .normal{0, 0, 1}};
    };
    // QUAD_INDICES relies on this order round the edge.
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

Bounds BoundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) {
        return {};
    }
    // Starting at a real vertex keeps the origin out of a box that does not reach it.
    Bounds box{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    return box;
}

}  // namespace Zeb::Engine
