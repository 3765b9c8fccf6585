/*
 * Builds a quad from the sprite's size, pivot and texture coordinates, for both the bounds and the
 * drawing.
 */
#include "engine/render/SpriteRenderer.h"

namespace Zeb::Engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &SpriteRenderer::m_Sprite);
}

Bounds SpriteRenderer::bounds() const {
    return (m_Sprite ? BoundsOf(Corners()) : Bounds{}).Transformed(transform().localToWorld());
}

std::array<Vertex, 4> SpriteRenderer::Corners() const {
    // A sprite of 200 by 100 layout units with its pivot at (0.5, 0.5) becomes 2 by 1, with its
    // corner at (-1, -0.5).
    const Vec2 size = m_Sprite->size() / LAYOUT_UNITS_PER_UNIT;
    const Vec2 corner = -m_Sprite->pivot() * size;
    return MakeQuad({corner.x, corner.y, size.x, size.y}, m_Sprite->uv());
}

void SpriteRenderer::Draw(DrawList& list, DrawItem item) {
    if (!m_Sprite) {
        return;
    }
    // Kept in a member because the item only points at the vertices, which must outlast this call.
    m_Corners = Corners();
    if (list.Sees(BoundsOf(m_Corners), item.transform)) {
        item.vertices = m_Corners;
        item.indices = QUAD_INDICES;
        item.texture = m_Sprite->texture().get();
        list.Add(item);
    }
}

}  // namespace Zeb::Engine
