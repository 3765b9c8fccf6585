/*
 * Holds what renderers have in common and turns it into a draw item for each list that shows the
 * object's layer. The subclass then adds its triangles in Draw. The material is the renderer's own
 * copy if there is one, else the one set, else the subclass's default.
 */
#include "engine/render/Renderer.h"

namespace Zeb::Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("material", &Renderer::m_Material);
    fields.Add("color", &Renderer::m_Color);
    fields.Add("sortingOrder", &Renderer::m_SortingOrder);
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    if (m_OwnMaterial) {
        return m_OwnMaterial;
    }
    return m_Material ? m_Material : defaultMaterial();
}

Material& Renderer::material() {
    if (!m_OwnMaterial) {
        m_OwnMaterial = sharedMaterial()->Clone();
    }
    return *m_OwnMaterial;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    // Without this, sharedMaterial would go on preferring the old copy. A reference kept from
    // material() may dangle afterwards.
    m_OwnMaterial = nullptr;
}

void Renderer::OnEnable() {
    SetShown(true);
}

void Renderer::OnDisable() {
    SetShown(false);
}

void Renderer::Submit(DrawList& list) {
    if (!list.Shows(object().layer())) {
        return;
    }
    const Mat4& toWorld = transform().localToWorld();
    Draw(list, {.material = sharedMaterial().get(),
                .transform = toWorld,
                .tint = Pack(m_Color),
                .sortingOrder = m_SortingOrder,
                .distance = list.DistanceTo(toWorld[3])});
}

}  // namespace Zeb::Engine
