#pragma once

#include <array>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace Zeb::Engine {

class Camera;

/// The placement of a widget: a rectangle tied to two anchors, which are fractions of the parent's rectangle. Its size
/// is the anchors' span plus the size delta; its pivot, about which it turns and scales, is its local origin.
/// Templates give it more tersely; see "Widgets" in docs/assets.md.
class RectTransform final : public Transform {
public:
    static void Describe(Fields<RectTransform>& fields);
    /// Null for an object that is not a widget.
    static RectTransform* Of(const SceneObject* object);

    Vec2 anchorMin() const { return m_AnchorMin; }
    Vec2 anchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    Vec2 pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchors. It is what a change of parent with Keep::Local keeps.
    Vec2 anchoredPosition() const { return Transform::localPosition(); }
    void SetAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta);

    Vec2 size() const { return anchorSpan() + m_SizeDelta; }
    /// Gives the rectangle this size whatever its anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - anchorSpan()); }
    /// In the widget's own space.
    Rect rect() const;

    Vec3 localPosition() const override;
    void SetLocalPosition(Vec3 position) override;

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    /// The camera of the canvas that the widget is on; null when that is drawn straight onto the screen.
    const Camera* camera() const;
    /// The upright box around the widget, in screen pixels.
    Rect screenRect() const;
    /// The point of the widget's plane under a screen point; nothing when the widget is seen edge on or has no scale.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const { return ScreenToLocal(screenPoint, camera()); }
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* camera) const;

private:
    void ExpandShorthand(Json& fields) const override;

    Rect parentRect() const;
    Vec2 anchorSpan() const;
    /// Where, in the parent's space, an anchored position of zero puts the pivot.
    Vec2 anchorOrigin() const;

    Vec2 m_AnchorMin{0.5F};
    Vec2 m_AnchorMax{0.5F};
    Vec2 m_Pivot{0.5F};
    Vec2 m_SizeDelta{100};
};

/// Base of the components that only make sense on a widget.
class Widget : public Component {
public:
    /// Throws when the object was not made as a widget.
    RectTransform& rectTransform() const;
};

}  // namespace Zeb::Engine
