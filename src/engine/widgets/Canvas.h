#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/widgets/RectTransform.h"

namespace Zeb::Engine {

/// Draws the graphics on and below its object, parents before children. The outermost canvas fits itself to the screen,
/// in front of its camera or, without one, over everything. A canvas inside another may take a sorting order of its
/// own, which also frees it from the masks above it. A disabled canvas hides all that is on it.
class Canvas final : public Widget, private Drawable {
public:
    static void Describe(Fields<Canvas>& fields);
    /// The outermost canvases that are enabled.
    static std::vector<Canvas*> Roots();

    bool isRoot() const { return &root() == this; }
    const Canvas& root() const;
    /// The outermost canvas's camera.
    Camera* camera() const;
    void SetCamera(Camera* camera);
    /// Screen pixels to the layout unit.
    float scaleFactor() const;

    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool own) { m_OverrideSorting = own; }
    /// The order that it draws at: its own, or without an override that of the canvas around it.
    int sortingOrder() const;
    void SetSortingOrder(int order) { m_SortingOrder = order; }

private:
    struct Pose {
        Vec2 size{};
        Vec3 center{};
        Vec3 scale{};
        Quat rotation = NO_ROTATION;

        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Submit(DrawList& list) override;

    const Canvas* outer() const;
    void FitToScreen();

    Handle<Camera> m_Camera;
    /// The layout's size; a screen of another shape gets more room along one axis.
    Vec2 m_ReferenceSize{720, 1280};
    float m_PlaneDistance = 10;
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;
    Pose m_Fitted;
};

/// Fades, or takes the input from, everything on and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    /// When false, controls ignore the pointer but still keep it from what lies behind them.
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// When false, the pointer goes straight through.
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

/// Cuts off what is below its object at the object's rectangle, for the eye and for the pointer.
class Mask final : public Widget {};

}  // namespace Zeb::Engine
