/*
 * Turns a widget's rectangle into a draw item by way of a cached mesh. Draw calls mesh(), which
 * lets the derived class fill m_Mesh through BuildMesh and then runs the enabled modifiers over
 * it, in component order. m_BuiltFor records the rectangle of the last build; SetMeshDirty empties
 * it, and an empty one equals no rectangle, so the next mesh() builds again.
 */
#include "engine/widgets/graphics/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace Zeb::Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_Color);
    fields.Add("material", &Graphic::m_Material);
    fields.Add("raycastTarget", &Graphic::m_RaycastTarget);
    fields.Add("hitPadding", &Graphic::m_HitPadding);
}

void Graphic::SetColor(Color color) {
    // Alpha is left out of the comparison, so a fade alone never calls OnColorChanged. The hook
    // runs while m_Color still holds the old colour.
    if (color.WithAlpha(1) != m_Color.WithAlpha(1)) OnColorChanged();
    m_Color = color;
}

Rect Graphic::hitRect() const {
    const Rect rect = rectTransform().rect();
    return Rect::FromCorners(rect.min() - m_HitPadding, rect.max() + m_HitPadding);
}

const WidgetMesh& Graphic::mesh() {
    const Rect rect = rectTransform().rect();
    if (m_BuiltFor == rect && !IsMeshStale()) return m_Mesh;
    m_BuiltFor = rect;
    m_Mesh.Clear();
    BuildMesh(rect, m_Mesh);
    for (MeshModifier* modifier : object().GetComponents<MeshModifier>()) {
        if (modifier->isActiveAndEnabled()) modifier->ModifyMesh(m_Mesh);
    }
    return m_Mesh;
}

DrawItem Graphic::Draw(float inheritedAlpha) {
    const WidgetMesh& triangles = mesh();
    return {.vertices = triangles.vertices,
            .indices = triangles.indices,
            .material = m_Material ? m_Material.get() : defaultMaterial(),
            .texture = mainTexture(),
            .transform = transform().localToWorld(),
            .tint = Pack(tint() * Color::White().WithAlpha(inheritedAlpha))};
}

void MeshModifier::SetMeshDirty() {
    if (auto* graphic = GetComponent<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace Zeb::Engine
