/*
 * Builds the triangles of sprites and plain textures. BuildMesh picks one of three shapes: a
 * sector for a partly filled radial image, nine slices for a sprite with a border, and otherwise a
 * single quad. Horizontal and vertical fills go through Filled, which cuts positions and texture
 * coordinates alike. Setters that change the shape must call SetMeshDirty, because the values are
 * baked into the vertices.
 */
#include "engine/widgets/graphics/Image.h"

#include "engine/render/Sprite.h"

namespace Zeb::Engine {
namespace {

/// The largest rectangle of the given shape in the middle of `box`.
Rect FitInside(const Rect& box, Vec2 shape) {
    // The tighter axis decides: a 50 by 50 shape in a 200 by 100 box gets min(4, 2) = 2, so it
    // becomes 100 by 100.
    const Vec2 half = shape * std::min(box.width / shape.x, box.height / shape.y) / 2.0F;
    return Rect::FromCorners(box.center() - half, box.center() + half);
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::m_Sprite);
    fields.Add("preserveAspect", &Image::m_PreserveAspect);
    fields.Add("borderScale", &Image::m_BorderScale);
    fields.Add("fill", &Image::m_FillMethod);
    fields.Add("fillAmount", &Image::m_FillAmount);
    fields.Add("fillReversed", &Image::m_FillReversed);
}

void Image::SetSprite(AssetRef<Sprite> sprite) {
    // Null is let through even when there is no sprite yet, since it must still set m_Emptied and
    // so turn the plain rectangle into nothing.
    if (sprite && sprite == m_Sprite) return;
    m_Emptied = !sprite;
    m_Sprite = std::move(sprite);
    SetMeshDirty();
}

void Image::SetNativeSize() {
    if (m_Sprite) rectTransform().SetSize(m_Sprite->size());
}

float Image::preferredWidth() const {
    return m_Sprite ? m_Sprite->size().x : 0;
}

void Image::SetFillMethod(FillMethod method) {
    m_FillMethod = method;
    SetMeshDirty();
}

void Image::SetFillAmount(float amount) {
    // A share of nothing at all, 0 / 0, is an empty bar.
    m_FillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
    SetMeshDirty();
}

const Texture* Image::mainTexture() const {
    return m_Sprite ? m_Sprite->texture().get() : nullptr;
}

void Image::BuildMesh(const Rect& rect, WidgetMesh& mesh) {
    if (m_Emptied || rect.isEmpty() || (m_FillMethod != FillMethod::None && m_FillAmount <= 0)) return;
    const Rect box = m_Sprite && m_PreserveAspect ? FitInside(rect, m_Sprite->size()) : rect;
    const Rect uv = m_Sprite ? m_Sprite->uv() : Rect{0, 0, 1, 1};
    // A full radial fill needs no sector and falls through, so it gets its slices back. A partial
    // one ignores the border.
    if (m_FillMethod == FillMethod::Radial && m_FillAmount < 1) {
        BuildSector(box, uv, mesh);
    } else if (m_Sprite && m_Sprite->border() != Vec4(0)) {
        BuildSlices(box, mesh);
    } else {
        mesh.AddQuad(Filled(box), Filled(uv));
    }
}

// The start moves before the length shrinks, as the shift needs the full length. Reversed at 0.25,
// a width of 200 from x = 0 becomes 50 from x = 150. None and Radial come back whole.
Rect Image::Filled(Rect whole) const {
    const auto cut = [this](float& start, float& length) {
        if (m_FillReversed) start += length * (1 - m_FillAmount);
        length *= m_FillAmount;
    };
    if (m_FillMethod == FillMethod::Horizontal) cut(whole.x, whole.width);
    if (m_FillMethod == FillMethod::Vertical) cut(whole.y, whole.height);
    return whole;
}

void Image::BuildSlices(const Rect& box, WidgetMesh& mesh) const {
    const Vec4 border = m_Sprite->border();
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // The scale at which the two borders exactly fill the rectangle on each axis; the small
    // minimum avoids a division by zero where there is no border.
    const auto roomIn = [&](const Rect& rect) { return rect.size() / glm::max(low + high, 1e-3F); };

    // Borders too large for the box shrink alike, which keeps round corners round. A fill shortens the middle and
    // keeps both ends, which it squashes only when nothing else is left.
    const Rect shown = Filled(box);
    // With borders of 30 on all sides, a 100 by 40 box has room for 1.67 and 0.67, so a border
    // scale of 1 drops to 0.67 on both axes. Filled horizontally to 0.2, it is 20 wide and the x
    // scale alone drops to 0.33.
    const Vec2 scale = glm::min(roomIn(shown), std::min({m_BorderScale, roomIn(box).x, roomIn(box).y}));
    const Rect uv = m_Sprite->uv();
    const Vec2 uvPerUnit = uv.size() / m_Sprite->size();
    const std::array points{shown.min(), shown.min() + low * scale, shown.max() - high * scale, shown.max()};
    const std::array uvs{uv.min(), uv.min() + low * uvPerUnit, uv.max() - high * uvPerUnit, uv.max()};

    constexpr VertexIndex LINES = 4;
    for (VertexIndex row = 0; row < LINES; ++row) {
        for (VertexIndex column = 0; column < LINES; ++column) {
            mesh.AddVertex({points[column].x, points[row].y, 0}, {uvs[column].x, uvs[row].y});
            // Each later vertex is the top right corner of a cell and closes it with the three
            // before it, so 16 vertices make 9 cells.
            if (row == 0 || column == 0) continue;
            const VertexIndex corner = row * LINES + column;
            mesh.AddTriangle(corner - LINES - 1, corner - 1, corner);
            mesh.AddTriangle(corner, corner - LINES, corner - LINES - 1);
        }
    }
}

// Vertex 0 is the centre and the indices are absolute, as in BuildSlices, so the mesh must be
// empty on entry.
void Image::BuildSector(const Rect& box, const Rect& uv, WidgetMesh& mesh) const {
    const auto add = [&](Vec2 fromCenter) {
        mesh.AddVertex({box.center() + box.size() * fromCenter, 0}, uv.center() + uv.size() * fromCenter);
    };
    // Dividing by the larger component pushes the direction out to a square of side 1: no turn
    // gives (0, 0.5), the middle of the top, and an eighth gives the corner (0.5, 0.5).
    const auto onEdge = [this](float turns) {
        const Vec2 direction(std::sin(turns * 2 * PI) * (m_FillReversed ? -1.0F : 1.0F), std::cos(turns * 2 * PI));
        return direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    add(Vec2(0));
    add(onEdge(0));
    // Every other eighth of a turn ends in a corner.
    const auto eighths = static_cast<VertexIndex>(std::ceil(m_FillAmount * 8));
    // The last step stops at the fill itself: 0.3 takes three triangles, ending at 0.125, 0.25 and
    // 0.3 of a turn.
    for (VertexIndex eighth = 1; eighth <= eighths; ++eighth) {
        add(onEdge(std::min(static_cast<float>(eighth) / 8, m_FillAmount)));
        mesh.AddTriangle(0, eighth, eighth + 1);
    }
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("texture", &RawImage::m_Texture);
    fields.Add("uvRect", &RawImage::m_UvRect);
}

void RawImage::SetUvRect(Rect uv) {
    m_UvRect = uv;
    SetMeshDirty();
}

void RawImage::SetNativeSize() {
    // A 256 by 128 texture shown through a UV rectangle 0.5 wide and 1 high gives 128 by 128.
    if (m_Texture) rectTransform().SetSize(Vec2(m_Texture->width(), m_Texture->height()) * m_UvRect.size());
}

}  // namespace Zeb::Engine
