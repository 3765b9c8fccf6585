#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/events/PointerEvent.h"

namespace Zeb::Engine {

/// Moves a content rectangle, somewhere below it, within a viewport: by drag, with inertia and a stretch at the ends,
/// and by the wheel. It needs a graphic to be hit by, and a Mask to hide what is outside.
class ScrollView final : public Widget, public DragHandler, public WheelHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    RectTransform* content() const { return m_Content; }
    void SetContent(RectTransform* content) { m_Content = content; }
    /// Its own rectangle unless the template names another.
    RectTransform& viewport() const { return m_Viewport ? *m_Viewport : rectTransform(); }

    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right; a stretched end lies outside that range.
    /// Along an axis where all of the content fits, it is the content's pivot.
    Vec2 normalizedPosition() const;
    /// These stop the movement along the axes they set.
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    /// Layout units a second.
    Vec2 velocity() const { return m_Velocity; }
    void StopMovement();

    void OnGrab(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { m_Drag.reset(); }
    void OnWheel(const PointerEvent& event) override;

    /// With the normalised position, late in each frame in which the content moved, whoever moved it.
    Callback<Vec2> onValueChanged;

private:
    /// The content's anchored positions between which the viewport is covered.
    struct Range {
        Vec2 low{}, high{};

        Vec2 Clamp(Vec2 position) const { return glm::clamp(position, low, high); }
    };

    struct Drag {
        Vec2 pointerStart{};
        Vec2 contentStart{};
    };

    void LateUpdate() override;
    void OnDisable() override;

    Range range() const;
    /// Moves the content along the axes that scroll.
    void MoveContent(Vec2 position);
    void SetNormalized(int axis, float position);
    void Coast(float seconds);

    Handle<RectTransform> m_Content;
    Handle<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Elastic = true;
    bool m_Inertia = true;
    float m_WheelStep = 110;

    std::optional<Drag> m_Drag;
    Vec2 m_Velocity{};
    /// What is left of the way that the wheel asked for.
    Vec2 m_Glide{};
    Vec2 m_LastPosition{};
};

}  // namespace Zeb::Engine
