#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Zeb::Engine {

/// Draws a sprite flat in the world, facing +z, with the "Transparent" shader unless it has a material.
class SpriteRenderer final : public Renderer {
public:
    /// A sprite of this many layout units is one unit of the world.
    static constexpr float LAYOUT_UNITS_PER_UNIT = 100;

    static void Describe(Fields<SpriteRenderer>& fields);

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }

    Bounds bounds() const override;

private:
    void Draw(DrawList& list, DrawItem item) override;
    const std::shared_ptr<Material>& defaultMaterial() const override { return Material::DefaultTransparent(); }

    std::array<Vertex, 4> Corners() const;

    AssetRef<Sprite> m_Sprite;
    std::array<Vertex, 4> m_Corners;
};

}  // namespace Zeb::Engine
