#pragma once

#include "engine/system/Math.h"
#include "engine/widgets/RectTransform.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

namespace Engine {
class Material;
class RawImage;
}  // namespace Engine

/// The dark layer under a widget that the tutorial lifts. It tells the lifting command its sorting order, so that the
/// widget is drawn just above it.
class HighlightMaskPanel final : public AbstractPanel {
private:
    /// [0] a listener of the mask's sorting order.
    void OnPanelOpen(const EventArgs& args) override;
    void OnSortingLayerUpdate() override;

    Run<int> m_OnSortingLayerUpdateListener;
};

/// The shape of the hole that the mask leaves around its target.
ZEB_ENUM(GuideHighlightMaskShape, NONE, Square, Circle, CircleSquare);

/// Gives the mask's material the shape of a hole around a target widget. Without a target the material keeps its own
/// values.
class GuideHighlightMask final : public Component {
public:
    using Shape = GuideHighlightMaskShape;

    static void Describe(Fields<GuideHighlightMask>& fields);

    Shape shape() const { return m_Shape; }
    void setShape(Shape shape) { m_Shape = shape; }
    RectTransform* target() const { return m_Target.get(); }
    void setTarget(RectTransform* target);
    float radiumRadio() const { return m_RadiumRadio; }
    void setRadiumRadio(float ratio) { m_RadiumRadio = ratio; }

private:
    void Awake() override;
    void Update() override;
    /// The rectangle's corners through the UI camera: min x, min y, max x, max y.
    static Vec4 ViewportRect(const RectTransform& widget);

    Shape m_Shape = Shape::Square;
    Handle<RectTransform> m_Target;
    AssetRef<Material> m_Material;
    Handle<RawImage> m_RawImage;
    float m_Radio = 1;
    float m_RadiumRadio = 1;
    bool m_IsDirty = true;
    Vec4 m_Edge{0};
    bool m_NeedCheckEdge = false;
};

}  // namespace Zeb
