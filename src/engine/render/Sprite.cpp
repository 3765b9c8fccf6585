/*
 * Ties a rectangle of pixels to its texture. The whole-texture constructor leaves border, pivot
 * and scale to the defaults of SpriteData.
 */
#include "engine/render/Sprite.h"

namespace Zeb::Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, const SpriteData& data)
    : m_Texture(std::move(texture)),
      m_Rect{data.rect.x, data.rect.y, data.rect.z, data.rect.w},
      m_Border(data.border),
      m_Pivot(data.pivot),
      m_PixelsPerUnit(data.pixelsPerUnit) {}

Sprite::Sprite(const std::shared_ptr<Texture>& texture)
    : Sprite(texture, SpriteData{.rect = Vec4(0, 0, texture->width(), texture->height())}) {}

// In a texture 256 pixels wide, a rectangle at x 128 and 64 wide gets x 0.5 and width 0.25.
Rect Sprite::uv() const {
    const Vec2 whole(m_Texture->width(), m_Texture->height());
    return {m_Rect.x / whole.x, m_Rect.y / whole.y, m_Rect.width / whole.x, m_Rect.height / whole.y};
}

}  // namespace Zeb::Engine
