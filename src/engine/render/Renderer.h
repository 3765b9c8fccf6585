#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Zeb::Engine {

/// A component that cameras draw while it is enabled, its object is on one of their layers and it is in view.
class Renderer : public Component, private Drawable {
public:
    static void Describe(Fields<Renderer>& fields);

    /// The material it draws with, which others may be using too.
    const std::shared_ptr<Material>& sharedMaterial() const;
    /// A material that only this renderer uses, copied from the shared one at first call.
    Material& material();
    void SetMaterial(std::shared_ptr<Material> material);

    /// Multiplied into the vertex colours. Unlike a colour on a material of its own, it costs no draw call.
    const Color& color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    /// Counts alike for renderers and canvases: under one camera, the higher shows over the lower.
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// The upright box in the world that holds what is drawn.
    virtual Bounds bounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds the triangles, given an item that has the renderer's material, colour, order and transform.
    virtual void Draw(DrawList& list, DrawItem item) = 0;
    virtual const std::shared_ptr<Material>& defaultMaterial() const = 0;

private:
    void Submit(DrawList& list) final;

    AssetRef<Material> m_Material;
    std::shared_ptr<Material> m_OwnMaterial;
    Color m_Color{1, 1, 1, 1};
    int m_SortingOrder = 0;
};

}  // namespace Zeb::Engine
