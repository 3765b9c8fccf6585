#pragma once

#include "engine/render/Texture.h"
#include "engine/system/Math.h"

namespace Zeb::Engine {

/// A rectangle of a texture, usually of an atlas, with the size at which it is meant to be shown.
class Sprite final : public Asset {
public:
    Sprite(std::shared_ptr<Texture> texture, const SpriteData& data);
    /// The whole texture, a pixel to the layout unit.
    explicit Sprite(const std::shared_ptr<Texture>& texture);

    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    /// In pixels from the texture's bottom left.
    const Rect& rect() const { return m_Rect; }
    /// The same in texture coordinates.
    Rect uv() const;
    /// The native size, in layout units.
    Vec2 size() const { return m_Rect.size() / m_PixelsPerUnit; }
    /// The left, bottom, right and top edges that nine-slicing does not stretch, in layout units.
    Vec4 border() const { return m_Border / m_PixelsPerUnit; }
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 pivot() const { return m_Pivot; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Rect;
    Vec4 m_Border;
    Vec2 m_Pivot;
    float m_PixelsPerUnit;
};

}  // namespace Zeb::Engine
