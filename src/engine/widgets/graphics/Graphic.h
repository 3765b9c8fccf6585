#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/graphics/WidgetMesh.h"

namespace Zeb::Engine {

class Material;
class Texture;
struct DrawItem;

/// Base of the widgets that can be seen and hit; an object has at most one. Its triangles are built when it is drawn
/// and kept until its rectangle or content changes: moving, scaling and fading it build nothing.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields);

    Color color() const { return m_Color; }
    void SetColor(Color color);
    float alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// Null while the graphic uses the default of its kind.
    const AssetRef<Material>& material() const { return m_Material; }
    void SetMaterial(AssetRef<Material> material) { m_Material = std::move(material); }

    /// Whether the pointer can hit it, seen or not.
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    /// Its rectangle, with the padding that makes a small picture easy to hit.
    Rect hitRect() const;

    /// Has the triangles built anew before they are next drawn.
    void SetMeshDirty() { m_BuiltFor.reset(); }
    /// The triangles as they would be drawn now, after every mesh modifier.
    const WidgetMesh& mesh();
    /// All of a draw that the graphic itself knows.
    DrawItem Draw(float inheritedAlpha);

protected:
    virtual void BuildMesh(const Rect& rect, WidgetMesh& mesh) = 0;
    /// For a mesh that goes stale without the graphic being changed.
    virtual bool IsMeshStale() const { return false; }
    virtual const Texture* mainTexture() const = 0;
    virtual const Material* defaultMaterial() const { return nullptr; }
    /// What the mesh's own colours are multiplied by.
    virtual Color tint() const { return m_Color; }
    virtual void OnColorChanged() {}

private:
    Color m_Color;
    AssetRef<Material> m_Material;
    bool m_RaycastTarget = true;
    float m_HitPadding = 0;

    WidgetMesh m_Mesh;
    std::optional<Rect> m_BuiltFor;
};

/// Base of the components that rewrite the triangles of the graphic on their object each time it builds them.
class MeshModifier : public Widget {
public:
    virtual void ModifyMesh(WidgetMesh& mesh) = 0;

protected:
    /// Call it when what ModifyMesh does has changed.
    void SetMeshDirty();

    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }
};

}  // namespace Zeb::Engine
