/*
 * Gathers what one camera will draw, and links the shown Drawables that supply it. Reset must come
 * before a pass, since it empties the items and derives the planes that Sees and DistanceTo use.
 * SubmitAll then walks the linked list, and the Drawables add their items.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Zeb::Engine {
namespace {

Drawable* s_First = nullptr;
Drawable* s_Last = nullptr;

}  // namespace

void DrawList::Reset(const Camera* camera, const Mat4& viewProjection) {
    m_Camera = camera;
    m_Items.clear();
    const Mat4 rows = glm::transpose(viewProjection);
    // A point is in view when -w <= x, y, z <= w in clip space, so w + x >= 0 becomes the plane
    // rows[3] + rows[0]. GLM stores columns, hence the transpose.
    m_Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // View space looks along -z, so the negated third row gives distances that grow forwards.
    m_Depth = camera ? -glm::transpose(camera->viewMatrix())[2] : Vec4(0);
}

bool DrawList::Shows(int layer) const {
    return m_Camera && m_Camera->Shows(layer);
}

bool DrawList::Sees(const Bounds& box, const Mat4& transform) const {
    const Bounds world = box.Transformed(transform);
    return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
        // How far the box extends from its centre towards the plane's inner side. The planes are
        // not normalised, but both terms scale alike, so the sign holds.
        const float reach = glm::dot(glm::abs(Vec3(plane)), world.size()) / 2;
        return glm::dot(plane, Vec4(world.center(), 1)) + reach >= 0;
    });
}

float DrawList::DistanceTo(const Vec3& point) const {
    return glm::dot(m_Depth, Vec4(point, 1));
}

void DrawList::Add(const DrawItem& item) {
    const Material& material = item.material ? *item.material : *Material::Default();
    if (item.indices.empty() || !material.shader()) {
        return;
    }
    DrawItem& added = m_Items.emplace_back(item);
    added.material = &material;
    if (!added.texture) {
        added.texture = material.mainTexture() ? material.mainTexture().get() : &Texture::White();
    }
}

Drawable::~Drawable() {
    SetShown(false);
}

void Drawable::SetShown(bool shown) {
    // Linking twice or unlinking twice would corrupt the list, so a repeated call stops here.
    if (std::exchange(m_Shown, shown) == shown) {
        return;
    }
    if (shown) {
        m_Previous = s_Last;
        m_Next = nullptr;
        (s_Last ? s_Last->m_Next : s_First) = this;
        s_Last = this;
    } else {
        (m_Previous ? m_Previous->m_Next : s_First) = m_Next;
        (m_Next ? m_Next->m_Previous : s_Last) = m_Previous;
    }
}

void Drawable::SubmitAll(DrawList& list) {
    for (Drawable* drawable = s_First; drawable; drawable = drawable->m_Next) {
        drawable->Submit(list);
    }
}

}  // namespace Zeb::Engine
